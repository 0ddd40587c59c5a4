#include "taskgen/logic/vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "platform/text/utf16.h"
#include "taskgen/tests/quest_fixtures.h"

namespace taskgen {
namespace {

using platform::testing::TempFolder;
using testing::W;
using Ids = std::vector<std::string>;

TEST(SplitIdList, FollowsTheSplittingRule) {
  struct Case {
    const char* list;
    Ids ids;
  };
  const Case cases[] = {
      {"trader barman wolf", {"trader", "barman", "wolf"}},
      {"", {}},
      {"single", {"single"}},
      {"trader  barman", {"trader", "", "barman"}},
      {"a   b", {"a", "", "", "b"}},
      {" a", {"", "a"}},
      {"  a", {"", "", "a"}},
      {"a ", {"a"}},
      {"a  ", {"a", ""}},
      {"a   ", {"a", "", ""}},
      {" ", {""}},
      {"a\tb c", {"a\tb", "c"}},
      {"\ta\t b", {"a", "b"}},
      {"a \t b", {"a", "", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitIdList(c.list), c.ids) << '"' << c.list << '"';
}

TEST(SplitIdList, StopsAfterThirtyTokens) {
  std::string list;
  for (int i = 1; i <= 35; ++i) list += "id" + std::to_string(i) + " ";
  const Ids ids = SplitIdList(list);
  ASSERT_EQ(ids.size(), 30u);
  EXPECT_EQ(ids.front(), "id1");
  EXPECT_EQ(ids.back(), "id30");
}

class LoadVocabularyTest : public ::testing::Test {
 protected:
  Vocabulary Load() {
    Vocabulary v;
    LoadVocabulary(folder.Path(), v);
    return v;
  }
  void Config(const std::string& bytes) { folder.Write("config.ini", bytes); }

  TempFolder folder;
};

TEST_F(LoadVocabularyTest, MissingEmptyOrMalformedFileGivesTheDefaults) {
  const char* configs[] = {nullptr, "", "garbage without sections\r\n= =\r\n[[[\r\n",
                           "[Other]\r\nparent=x\r\n"};
  for (const char* config : configs) {
    TempFolder fresh;
    if (config) fresh.Write("config.ini", config);
    Vocabulary v;
    LoadVocabulary(fresh.Path(), v);
    EXPECT_EQ(v.ParentNames, (Ids{"trader", "barman", "wolf"})) << (config ? config : "(none)");
    EXPECT_EQ(v.TypeNames, (Ids{"eliminate_lager", "defend_lager", "kill_stalker"}));
    EXPECT_EQ(v.ParentIds[2], "wolf");
    EXPECT_EQ(v.ParentIds[3], "");
    EXPECT_EQ(v.TypeIds[2], "kill_stalker");
  }
}

TEST_F(LoadVocabularyTest, DisplayNamesComeFromTheirSectionsTrimmed) {
  Config(W("[Parent]\r\nbarman=  Бармен [barman]\t\r\n[Type]\r\nkill_stalker=убить сталкера [kill_stalker] \r\n"));
  const Vocabulary v = Load();
  EXPECT_EQ(v.ParentNames, (Ids{"trader", W("Бармен [barman]"), "wolf"}));
  EXPECT_EQ(v.TypeNames, (Ids{"eliminate_lager", "defend_lager", W("убить сталкера [kill_stalker]")}));
  EXPECT_EQ(v.ParentIds[1], "barman");
}

TEST_F(LoadVocabularyTest, PresentButEmptyListGivesNoItems) {
  Config("[Sys]\r\nparent=\r\ntype=\r\n");
  const Vocabulary v = Load();
  EXPECT_TRUE(v.ParentNames.empty());
  EXPECT_TRUE(v.TypeNames.empty());
  EXPECT_EQ(v.ParentIds[0], "");
}

TEST_F(LoadVocabularyTest, BlanksAndTabsInListsGiveEmptyAndInnerTabIds) {
  Config("[Sys]\r\nparent=trader  barman\r\ntype=\tkill\tstalker\t  artefact\r\n[Parent]\r\n=nobody\r\n");
  const Vocabulary v = Load();
  EXPECT_EQ(v.ParentNames.size(), 3u);
  EXPECT_EQ(v.ParentIds[0], "trader");
  EXPECT_EQ(v.ParentIds[1], "");
  EXPECT_EQ(v.ParentIds[2], "barman");
  EXPECT_EQ(v.TypeIds[0], "kill\tstalker");
  EXPECT_EQ(v.TypeIds[1], "");
  EXPECT_EQ(v.TypeIds[2], "artefact");
  EXPECT_EQ(v.TypeNames.size(), 3u);
}

TEST_F(LoadVocabularyTest, LongListsAreCutToTheirTables) {
  std::string parents, types;
  for (int i = 1; i <= 35; ++i) parents += "p" + std::to_string(i) + " ";
  for (int i = 1; i <= 25; ++i) types += "t" + std::to_string(i) + " ";
  Config("[Sys]\r\nparent=" + parents + "\r\ntype=" + types + "\r\n");
  const Vocabulary v = Load();
  ASSERT_EQ(v.ParentNames.size(), 30u);
  EXPECT_EQ(v.ParentNames.back(), "p30");
  EXPECT_EQ(v.ParentIds[29], "p30");
  // Every type position has a table slot: only the first 20 ids are taken.
  ASSERT_EQ(v.TypeNames.size(), 20u);
  EXPECT_EQ(v.TypeIds[19], "t20");
  EXPECT_EQ(v.TypeNames.back(), "t20");
}

TEST_F(LoadVocabularyTest, ValuesPassThroughTheProfileBuffer) {
  Config("[Sys]\r\nparent=" + std::string(3000, 'x') + "\r\n");
  const Vocabulary v = Load();
  ASSERT_EQ(v.ParentNames.size(), 1u);
  EXPECT_EQ(v.ParentIds[0].size(), 2047u);
}

// The same vocabulary as a Windows editor (1251, or Notepad's "Unicode")
// and a Linux editor (UTF-8, with or without the mark) save it gives the
// same tables and names; a letter 1251 lacks loses its accent, in the id
// that reaches the fragments too.
TEST_F(LoadVocabularyTest, TheSameVocabularyInEveryEncodingGivesTheSameTables) {
  const std::string text =
      "; Кузнецы и торговцы\r\n[Sys]\r\nparent=smith trader Café\r\ntype=kill_stalker\r\n"
      "[Parent]\r\nsmith=Кузнец Семёныч\r\ntrader= Сидорович \r\nCafé=Кафе «Ёлка» Zoë\r\n"
      "[Type]\r\nkill_stalker=убить сталкера\r\n";
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"1251", W(text.c_str())},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + text},
      {"UTF-8 without a mark", text},
      {"UTF-16 LE", std::string(platform::kUtf16LeMark) + platform::Utf8ToUtf16Le(text)},
  };
  for (const auto& file : files) {
    Config(file.bytes);
    const Vocabulary v = Load();
    EXPECT_EQ(v.ParentNames, (Ids{W("Кузнец Семёныч"), W("Сидорович"), W("Кафе «Ёлка» Zoe")})) << file.name;
    EXPECT_EQ(v.ParentIds[0], "smith") << file.name;
    EXPECT_EQ(v.ParentIds[2], "Cafe") << file.name;
    EXPECT_EQ(v.TypeNames, (Ids{W("убить сталкера")})) << file.name;
    EXPECT_EQ(v.TypeIds[0], "kill_stalker") << file.name;
  }
}

TEST(VocabularyPositions, OutsideTheTableGiveTheEmptyId) {
  const Vocabulary v = testing::DefaultVocabulary();
  EXPECT_EQ(v.TypeId(-1), "");
  EXPECT_EQ(v.TypeId(20), "");
  EXPECT_EQ(v.ParentId(30), "");
  EXPECT_EQ(v.ParentId(2), "wolf");
}

}  // namespace
}  // namespace taskgen
