#pragma once
// Shared test data: 1251 literals and the worked example quest.
#include <string>
#include <vector>

#include "platform/text/cp1251.h"
#include "taskgen/logic/quest_record.h"
#include "taskgen/logic/vocabulary.h"

namespace taskgen::testing {

// A UTF-8 literal as 1251 bytes.
inline std::string W(const char* utf8) { return platform::Utf8ToCp1251(utf8); }

// The default vocabulary: givers trader barman wolf, types eliminate_lager
// defend_lager kill_stalker.
inline Vocabulary DefaultVocabulary() {
  Vocabulary v;
  v.ParentIds[0] = "trader";
  v.ParentIds[1] = "barman";
  v.ParentIds[2] = "wolf";
  v.TypeIds[0] = "eliminate_lager";
  v.TypeIds[1] = "defend_lager";
  v.TypeIds[2] = "kill_stalker";
  v.ParentNames = {"trader", "barman", "wolf"};
  v.TypeNames = {"eliminate_lager", "defend_lager", "kill_stalker"};
  return v;
}

// esc_q1: kill_stalker from wolf against esc_bandit, priority 1, rewards
// 500 / -5 / 0, title Bandit, a two-line dialog text.
inline QuestRecord WorkedExample() {
  QuestRecord q;
  q.questID = "esc_q1";
  q.type = 2;
  q.parent = 2;
  q.target = "esc_bandit";
  q.prior = "1";
  q.reward_money = "500";
  q.reward_reputation = "-5";
  q.reward_rank = "0";
  q.text_name = "Bandit";
  q.text = "first line\r\nsecond line";
  return q;
}

// Characters typed at the end of an empty field and what the field then
// shows: the key filters and the typing limits at work.
struct TypingCase {
  const char* field;  // the control's name
  const char* typed;  // UTF-8
  const char* shown;
};
inline constexpr TypingCase kTypingCases[] = {
    {"time", "12a3.b -4\r", "1234"},
    {"prior", "9x87654", "9876"},  // limit 4
    {"reward_money", "-1e5", "15"},
    {"reward_reputation", "1-2--3", "1-2--"},  // limit 5, minus anywhere
    {"reward_rank", "--x-", "---"},
    {"Edit1", "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMN"},  // limit 50
    {"target", "x&<\"y' z", "x&<\"y' z"},
    {"init_condition", "{+info_a} -5", "{+info_a} -5"},
};

// The controls the tab key visits from the first field, in the designed
// order, until it is back on the first field; the same on every face.
inline const std::vector<std::string>& DesignedTabTour() {
  static const std::vector<std::string> tour = {
      "ComboBox1",    "ComboBox2",   "target",         "text",     "description",
      "time",         "prior",       "init_condition", "condlist", "reward_money",
      "reward_reputation", "reward_rank", "reward_item", "Button2", "Button3",
      "Button4",      "Button6",     "text_name",      "Edit1"};
  return tour;
}

}  // namespace taskgen::testing
