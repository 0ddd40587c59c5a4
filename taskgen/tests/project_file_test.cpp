#include "taskgen/logic/project_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors/errors.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/user_lookalikes.h"
#include "taskgen/tests/quest_fixtures.h"

namespace taskgen {
namespace {

using platform::testing::ReadFile;
using platform::testing::SetReadOnly;
using platform::testing::TempFolder;
using testing::W;

class ProjectFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder / "quest.qti";
  Vocabulary vocabulary = testing::DefaultVocabulary();
};

TEST_F(ProjectFileTest, NewFileIsTheSectionAndFifteenKeysInOrder) {
  QuestRecord q = testing::WorkedExample();
  q.questID = "  esc_q1 ";
  q.text_name = "\tBandit\r\n";
  q.description = "\r\nPDA\r\ntext\r\n";
  SaveQuestProject(path, q, vocabulary);
  EXPECT_EQ(ReadFile(path),
            "[Qtm]\r\n"
            "questID=esc_q1\r\n"
            "target=esc_bandit\r\n"
            "init_condition=\r\n"
            "condlist=\r\n"
            "time=\r\n"
            "prior=1\r\n"
            "reward_money=500\r\n"
            "reward_reputation=-5\r\n"
            "reward_rank=0\r\n"
            "reward_item=\r\n"
            "text_name=Bandit\r\n"
            "text=first line  second line\r\n"
            "description=PDA  text\r\n"
            "type=kill_stalker\r\n"
            "parent=wolf\r\n");
}

// Files of the user's named like our temporary files, beside the project,
// stay byte for byte through every one of a save's writes.
TEST_F(ProjectFileTest, TheUsersFilesNamedLikeTemporaryOnesStay) {
  platform::testing::UserLookalikes lookalikes(path);
  for (const char* save : {"the first Сохранить", "the second Сохранить"}) {
    SaveQuestProject(path, testing::WorkedExample(), vocabulary);
    lookalikes.ExpectIntact(save);
  }
  QuestRecord loaded;
  LoadQuestProject(path, loaded, vocabulary);
  EXPECT_EQ(loaded.questID, testing::WorkedExample().questID);
}

TEST_F(ProjectFileTest, NoSelectionSavesEmptyIds) {
  QuestRecord q = testing::WorkedExample();
  q.type = -1;
  q.parent = -1;
  SaveQuestProject(path, q, vocabulary);
  const std::string content = ReadFile(path);
  EXPECT_NE(content.find("\r\ntype=\r\nparent=\r\n"), std::string::npos);
}

TEST_F(ProjectFileTest, SaveIntoAnExistingFileKeepsOtherLines) {
  folder.Write("quest.qti", "; my notes\r\n[Other]\r\nx=1\r\n[qtm]\r\nQuestID=old\r\nextra=keep\r\n");
  SaveQuestProject(path, testing::WorkedExample(), vocabulary);
  const std::string content = ReadFile(path);
  EXPECT_EQ(content.rfind("; my notes\r\n[Other]\r\nx=1\r\n[qtm]\r\nquestID=esc_q1\r\nextra=keep\r\ntarget=", 0), 0u)
      << content;
  EXPECT_EQ(content.find("old"), std::string::npos);
  EXPECT_EQ(content.find("[Qtm]"), std::string::npos);
}

TEST_F(ProjectFileTest, RoundTripGivesTrimmedFieldsAndOneMemoLine) {
  QuestRecord saved = testing::WorkedExample();
  saved.questID = " esc_q1 ";
  saved.init_condition = "{+info} a&b <c> \"quoted\"";
  saved.condlist = "  'single'  ";
  saved.time = "120";
  saved.reward_item = W("обрез, патроны");
  saved.description = "PDA\r\n";
  SaveQuestProject(path, saved, vocabulary);

  QuestRecord loaded;  // as after Clear: the loaded file replaces everything
  loaded.reward_money = "0";
  LoadQuestProject(path, loaded, vocabulary);

  QuestRecord expected = saved;
  expected.questID = "esc_q1";
  expected.condlist = "'single'";
  expected.text = "first line  second line\r\n";
  expected.description = "PDA\r\n";
  EXPECT_EQ(loaded, expected);
}

TEST_F(ProjectFileTest, LoadingTwiceGivesNoSecondMemoCopy) {
  SaveQuestProject(path, testing::WorkedExample(), vocabulary);
  QuestRecord q;
  q.text = "typed before\r\nloading";
  LoadQuestProject(path, q, vocabulary);
  LoadQuestProject(path, q, vocabulary);
  EXPECT_EQ(q.text, "first line  second line\r\n");
  EXPECT_EQ(q.description, "\r\n");
}

TEST_F(ProjectFileTest, FileWithoutTheSectionLoadsTheDefaults) {
  const char* files[] = {nullptr, "", "[Other]\r\nquestID=x\r\ntype=kill_stalker\r\n"};
  for (const char* content : files) {
    TempFolder fresh;
    if (content) fresh.Write("q.qti", content);
    QuestRecord q = testing::WorkedExample();
    LoadQuestProject(fresh / "q.qti", q, vocabulary);
    QuestRecord expected;
    expected.reward_money = expected.reward_reputation = expected.reward_rank = "0";
    expected.text = expected.description = "\r\n";
    EXPECT_EQ(q, expected) << (content ? content : "(no file)");
  }
}

TEST_F(ProjectFileTest, ValuesLoadAsTheyStandUpToTheBuffer) {
  folder.Write("quest.qti", "[Qtm]\r\nreward_money=12abc\r\ntime=123456789012\r\ntext_name=" +
                                std::string(3000, 'n') + "\r\n");
  QuestRecord q;
  LoadQuestProject(path, q, vocabulary);
  EXPECT_EQ(q.reward_money, "12abc");
  EXPECT_EQ(q.time, "123456789012");
  EXPECT_EQ(q.text_name, std::string(2047, 'n'));
}

TEST_F(ProjectFileTest, SelectionsScanEveryTableSlot) {
  Vocabulary v;
  v.ParentIds[0] = "trader";
  v.ParentIds[2] = "wolf";  // slot 1 empty: passed over
  v.ParentIds[25] = "far_away";
  v.TypeIds[3] = "kill_stalker";
  v.TypeIds[19] = "last";
  struct Case {
    const char* type;
    const char* parent;
    int want_type;
    int want_parent;
  };
  const Case cases[] = {
      {"kill_stalker", "wolf", 3, 2},
      {"last", "far_away", 19, 25},
      {"", "", -1, -1},                   // empty value clears
      {"unknown", "Wolf", -1, -1},        // no match clears; case counts
      {" kill_stalker", "trader", 3, 0},  // blanks around values are trimmed on read
  };
  for (const Case& c : cases) {
    folder.Write("quest.qti", std::string("[Qtm]\r\ntype=") + c.type + "\r\nparent=" + c.parent + "\r\n");
    QuestRecord q = testing::WorkedExample();
    LoadQuestProject(path, q, v);
    EXPECT_EQ(q.type, c.want_type) << c.type;
    EXPECT_EQ(q.parent, c.want_parent) << c.parent;
  }
}

TEST_F(ProjectFileTest, ReadOnlyFileOrFolderRaisesUnableToWrite) {
  for (const platform::testing::WriteLock lock : platform::testing::WriteLocks()) {
    TempFolder fresh;
    const std::string file = fresh / "q.qti";
    fresh.Write("q.qti", "[Qtm]\r\nquestID=old\r\n");
    SetReadOnly(lock == platform::testing::WriteLock::kFolder ? fresh.Path() : file, true);
    try {
      SaveQuestProject(file, testing::WorkedExample(), vocabulary);
      ADD_FAILURE() << "no error raised";
    } catch (const platform::EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + file);
    }
    EXPECT_EQ(ReadFile(file), "[Qtm]\r\nquestID=old\r\n");
  }
}

TEST(AddMemoLine, FollowsTheMemoRule) {
  EXPECT_EQ(AddMemoLine("", "x"), "x\r\n");
  EXPECT_EQ(AddMemoLine("", ""), "\r\n");
  EXPECT_EQ(AddMemoLine("a\r\n", "x"), "a\r\nx\r\n");
  EXPECT_EQ(AddMemoLine("a", "x"), "a\r\nx");
}

}  // namespace
}  // namespace taskgen
