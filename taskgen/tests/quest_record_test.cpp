#include "taskgen/logic/quest_record.h"

#include <gtest/gtest.h>

#include "taskgen/tests/quest_fixtures.h"

namespace taskgen {
namespace {

TEST(ValidateQuest, IncompleteWhenARequiredFieldIsMissing) {
  struct Case {
    const char* name;
    void (*change)(QuestRecord&);
    bool incomplete;
  };
  const Case cases[] = {
      {"complete", [](QuestRecord&) {}, false},
      {"no id", [](QuestRecord& q) { q.questID.clear(); }, true},
      {"no type", [](QuestRecord& q) { q.type = -1; }, true},
      {"no giver", [](QuestRecord& q) { q.parent = -1; }, true},
      {"no target", [](QuestRecord& q) { q.target.clear(); }, true},
      {"id of spaces counts as filled", [](QuestRecord& q) { q.questID = "   "; }, false},
      {"target of spaces counts as filled", [](QuestRecord& q) { q.target = " "; }, false},
      {"other fields are optional",
       [](QuestRecord& q) {
         q.prior.clear();
         q.text.clear();
         q.reward_money.clear();
       },
       false},
  };
  for (const Case& c : cases) {
    QuestRecord q = testing::WorkedExample();
    c.change(q);
    EXPECT_EQ(ValidateQuest(q), c.incomplete) << c.name;
  }
}

TEST(ValidateQuest, FreshRecordIsIncomplete) { EXPECT_TRUE(ValidateQuest(QuestRecord{})); }

}  // namespace
}  // namespace taskgen
