// The quest window's handlers on our controls alone, without a face: what
// they read, write and show is the same on every face.
#include "taskgen/window/form1.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/path_delim.h"
#include "platform/file_io/program_folder.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/user_input.h"
#include "taskgen/logic/dropped_project.h"
#include "taskgen/tests/quest_form_fixture.h"

namespace taskgen {
namespace {

using platform::testing::ReadFile;
using platform::testing::RecordingPrompts;
using platform::testing::SetReadOnly;
using platform::testing::TempFolder;
using platform::testing::TypeInto;
using testing::W;

class QuestForm : public testing::QuestFormFixture<> {
 protected:
  // Types the worked example quest into the window.
  void TypeWorkedExample() {
    TypeInto(form->Edit1, "esc_q1");
    form->ComboBox1.SetItemIndex(2);
    form->ComboBox2.SetItemIndex(2);
    TypeInto(form->target, "esc_bandit");
    TypeInto(form->prior, "1");
    TypeInto(form->reward_money, "500");
    TypeInto(form->reward_reputation, "-5");
    TypeInto(form->reward_rank, "0");
    TypeInto(form->text_name, "Bandit");
    form->text.SetText("first line\r\nsecond line");
  }
};

TEST_F(QuestForm, FirstShowFillsTheDropDownsWithoutSelection) {
  ASSERT_EQ(form->ComboBox2.Count(), 3);
  EXPECT_EQ(form->ComboBox2.Items()[2], W("Волк [wolf]"));
  ASSERT_EQ(form->ComboBox1.Count(), 3);  // the six designed items are gone
  EXPECT_EQ(form->ComboBox1.Items()[2], W("убить сталкера [kill_stalker]"));
  EXPECT_EQ(form->ComboBox1.ItemIndex(), -1);
  EXPECT_EQ(form->ComboBox2.ItemIndex(), -1);
  for (const platform::TEdit* reward : {&form->reward_money, &form->reward_reputation, &form->reward_rank})
    EXPECT_EQ(reward->Text(), "");
}

TEST_F(QuestForm, TheDesignedDropDownItemsStandUntilTheFirstShow) {
  TForm1 fresh;
  ASSERT_EQ(fresh.ComboBox1.Count(), 6);
  EXPECT_EQ(fresh.ComboBox1.Items()[2], W("убить сталкера [kill_stalker] "));
  EXPECT_EQ(fresh.Caption(), "Taskgen");
  EXPECT_FALSE(fresh.Button1.Visible());
  EXPECT_FALSE(fresh.Button5.Visible());
  EXPECT_EQ(fresh.Button1.Hint(), W("Добавить чувака выдающего квесты"));
  EXPECT_EQ(fresh.reward_money.Parent(), &fresh.GroupBox1);
}

TEST_F(QuestForm, LongListsOfferOnlyPositionsWithATableSlot) {
  std::string parents, types;
  for (int i = 1; i <= 35; ++i) parents += "p" + std::to_string(i) + " ";
  for (int i = 1; i <= 25; ++i) types += "t" + std::to_string(i) + " ";
  folder.Write("config.ini", "[Sys]\r\nparent=" + parents + "\r\ntype=" + types + "\r\n");
  Open();
  ASSERT_EQ(form->ComboBox2.Count(), 30);
  ASSERT_EQ(form->ComboBox1.Count(), 20);
  TypeWorkedExample();
  form->ComboBox1.SetItemIndex(19);
  form->ComboBox2.SetItemIndex(29);
  form->Button4.Click();
  const std::string task = ReadFile(folder / "work/m_esc_q1_task.xml");
  EXPECT_NE(task.find("type = t20\r\nparent = p30\r\n"), std::string::npos) << task;
}

TEST_F(QuestForm, TypedCharactersPassTheFiltersAndLimits) {
  for (const testing::TypingCase& c : testing::kTypingCases) {
    auto& edit = *static_cast<platform::TEdit*>(form->FindChildControl(c.field));
    TypeInto(edit, c.typed);
    EXPECT_EQ(edit.Text(), c.shown) << c.field;
  }
}

TEST_F(QuestForm, TheWindowItselfFiltersWhatReachesIt) {
  EXPECT_EQ(form->KeyPressed(U'7'), U"7");
  EXPECT_EQ(form->KeyPressed(U'a'), U"");
  EXPECT_EQ(form->KeyPressed(U'\b'), U"\b");
}

// Ctrl+A's character passes every number field's filter, so that the field
// selects its whole text as the others do.
TEST_F(QuestForm, CtrlAPassesTheNumberFields) {
  for (platform::TEdit* field :
       {&form->time, &form->prior, &form->reward_money, &form->reward_reputation, &form->reward_rank})
    EXPECT_EQ(field->KeyPressed(U'\x01'), U"\x01") << field->Name();
}

TEST_F(QuestForm, CreateOnAnIncompleteQuestOnlyShowsTheMessage) {
  form->Button4.Click();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{W("Ошибка: Введены не все данные!")});
  EXPECT_EQ(prompts.shown.front().caption, "Taskgen");
  EXPECT_FALSE(platform::FileExists(folder / "work/m__task.xml"));
  // A complete quest but for the type: still nothing written.
  TypeWorkedExample();
  form->ComboBox1.SetItemIndex(-1);
  form->Button4.Click();
  EXPECT_EQ(prompts.Messages().size(), 2u);
  EXPECT_FALSE(platform::FileExists(folder / "work/m_esc_q1_task.xml"));
}

TEST_F(QuestForm, CreateWritesTheWorkedExample) {
  TypeWorkedExample();
  form->Button4.Click();
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(ReadFile(folder / "work/m_esc_q1_task.xml"),
            "[esc_q1]\r\ncommunity = actor\r\ntype = kill_stalker\r\nparent = wolf\r\n"
            "target = esc_bandit\r\nprior = 1\r\nreward_money = 500\r\nreward_reputation = -5\r\n"
            "reward_rank = 0\r\ntext = text_esc_q1\r\ndescription = desc_esc_q1\r\n");
  const std::string table = ReadFile(folder / "work/m_esc_q1_text.xml");
  EXPECT_NE(table.find(std::string(12, ' ') + "<text>first line  second line</text>\r\n"),
            std::string::npos);
  EXPECT_NE(ReadFile(folder / "work/m_esc_q1_descr.xml").find("name=\"kill_stalker\""),
            std::string::npos);
}

TEST_F(QuestForm, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  TypeWorkedExample();
  form->text_name.Clear();
  TypeInto(form->text_name, "Бандит ✓ 日本");
  form->Button4.Click();
  EXPECT_NE(ReadFile(folder / "work/m_esc_q1_text.xml").find(W("<text>Бандит ? ?" "?</text>")),
            std::string::npos);
}

TEST_F(QuestForm, ReadOnlyOutputFileIsReportedWithItsPath) {
  TypeWorkedExample();
  folder.Write("work/m_esc_q1_task.xml", "kept");
  SetReadOnly(folder / "work/m_esc_q1_task.xml", true);
  form->Button4.Click();
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::string>{W("Ошибка открытия/создания файла") + folder.Path() +
                                     "work" + platform::kPathDelim + "m_esc_q1_task.xml"});
  EXPECT_EQ(ReadFile(folder / "work/m_esc_q1_task.xml"), "kept");
}

TEST_F(QuestForm, ClearPutsZeroIntoTheRewards) {
  TypeWorkedExample();
  form->Button6.Click();
  QuestRecord expected;
  expected.reward_money = expected.reward_reputation = expected.reward_rank = "0";
  EXPECT_EQ(form->GatherQuest(), expected);
  EXPECT_EQ(form->ComboBox1.Count(), 3);
}

// Each field of the record has its own control, both ways: every field
// holds a value of its own, so a field shown in or read from a neighbour's
// control is seen.
TEST_F(QuestForm, EveryFieldGoesToItsControlAndBack) {
  const QuestRecord quest{.questID = "id", .type = 1, .parent = 2, .target = "tg", .init_condition = "ic",
                          .condlist = "cl", .time = "12", .prior = "3", .reward_money = "500",
                          .reward_reputation = "-5", .reward_rank = "7", .reward_item = "wpn",
                          .text_name = "tn", .text = "a\r\nb", .description = "d\r\ne"};
  form->ShowQuest(quest);
  const std::pair<const platform::TCustomEdit*, const char*> shown[] = {
      {&form->Edit1, "id"},          {&form->target, "tg"},
      {&form->init_condition, "ic"}, {&form->condlist, "cl"},
      {&form->time, "12"},           {&form->prior, "3"},
      {&form->reward_money, "500"},  {&form->reward_reputation, "-5"},
      {&form->reward_rank, "7"},     {&form->reward_item, "wpn"},
      {&form->text_name, "tn"},      {&form->text, "a\r\nb"},
      {&form->description, "d\r\ne"},
  };
  for (const auto& [control, text] : shown) EXPECT_EQ(control->Text(), text) << control->Name();
  EXPECT_EQ(form->description.Lines(), (std::vector<std::string>{"d", "e"}));
  EXPECT_EQ(form->ComboBox1.ItemIndex(), 1);
  EXPECT_EQ(form->ComboBox2.ItemIndex(), 2);
  EXPECT_EQ(form->GatherQuest(), quest);
}

TEST_F(QuestForm, SaveClearLoadGivesTheQuestBack) {
  TypeWorkedExample();
  TypeInto(form->condlist, "  spaced  ");
  prompts.file_answers.push_back({folder / "project/quest"});
  form->Button2.Click();
  ASSERT_EQ(prompts.requests.size(), 1u);
  const platform::FileDialogRequest& save = prompts.requests[0];
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.title, W("Сохранить квест"));
  EXPECT_EQ(save.filter, W("Файлы сохраненых квестов|*.qti|Все файлы|*.*"));
  EXPECT_EQ(save.default_ext, "qti");
  EXPECT_EQ(save.initial_dir, folder / "project/");
  ASSERT_TRUE(platform::FileExists(folder / "project/quest.qti"));

  form->Button6.Click();
  for (int round = 0; round < 2; ++round) {  // loading twice gives no second copy
    prompts.file_answers.push_back({folder / "project/quest.qti"});
    form->Button3.Click();
  }
  EXPECT_EQ(prompts.requests[1].title, W("Загрузить файл квеста"));
  EXPECT_FALSE(prompts.requests[1].save);
  EXPECT_EQ(prompts.requests[1].initial_dir, folder / "project/");
  EXPECT_TRUE(prompts.shown.empty());

  QuestRecord expected = testing::WorkedExample();
  expected.condlist = "spaced";
  expected.text = "first line  second line\r\n";
  expected.description = "\r\n";
  EXPECT_EQ(form->GatherQuest(), expected);

  // The next save proposes the loaded file.
  form->Button2.Click();  // cancelled: no answer queued
  EXPECT_EQ(prompts.requests.back().file_name, folder / "project/quest.qti");
  EXPECT_EQ(prompts.requests.back().initial_dir, folder / "project/");
}

TEST_F(QuestForm, LoadedValuesBeyondTheLimitsAreShownAsLoaded) {
  folder.Write("project/long.qti",
               "[Qtm]\r\nquestID=" + std::string(60, 'q') + "\r\nprior=12345678\r\nreward_money=12abc\r\n");
  prompts.file_answers.push_back({folder / "project/long.qti"});
  form->Button3.Click();
  EXPECT_EQ(form->Edit1.Text(), std::string(60, 'q'));
  EXPECT_EQ(form->prior.Text(), "12345678");
  EXPECT_EQ(form->reward_money.Text(), "12abc");
  TypeInto(form->prior, "9");  // still over the limit: refused
  EXPECT_EQ(form->prior.Text(), "12345678");
}

TEST_F(QuestForm, LoadWithAnUnknownIdClearsTheSelection) {
  TypeWorkedExample();
  folder.Write("project/other.qti", "[Qtm]\r\ntype=gone\r\nparent=barman\r\n");
  prompts.file_answers.push_back({folder / "project/other.qti"});
  form->Button3.Click();
  EXPECT_EQ(form->ComboBox1.ItemIndex(), -1);
  EXPECT_EQ(form->ComboBox2.ItemIndex(), 1);
}

TEST_F(QuestForm, CancelledDialogsChangeNothing) {
  TypeWorkedExample();
  const QuestRecord before = form->GatherQuest();
  form->Button3.Click();
  form->Button2.Click();
  EXPECT_EQ(form->GatherQuest(), before);
  EXPECT_EQ(prompts.requests.size(), 2u);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(QuestForm, SaveIntoAReadOnlyFileShowsTheErrorBox) {
  TypeWorkedExample();
  folder.Write("project/locked.qti", "[Qtm]\r\n");
  SetReadOnly(folder / "project/locked.qti", true);
  prompts.file_answers.push_back({folder / "project/locked.qti"});
  form->Button2.Click();
  ASSERT_EQ(prompts.Errors(),
            std::vector<std::string>{"Unable to write to " + folder.Path() + "project/locked.qti."});
  EXPECT_EQ(prompts.shown.front().caption, "Taskgen");
  EXPECT_EQ(ReadFile(folder / "project/locked.qti"), "[Qtm]\r\n");
}

// A drop, and the files given at start, go by one rule: exactly one .qti
// file (any letter case) is loaded as Load loads the file its dialog
// returned; anything else changes nothing and shows nothing. A .qti that
// cannot be read is said in the error box and changes nothing.
TEST_F(QuestForm, ADroppedProjectIsLoadedAsLoadDoes) {
  const std::string quest = "[Qtm]\r\nquestID=dropped\r\ntype=kill_stalker\r\nparent=wolf\r\n";
  folder.Write("project/a.qti", quest);
  folder.Write("project/B.QTI", quest);
  folder.Write("project/notes.txt", quest);
  folder.MakeDir("project/folder.qti");
  struct Case {
    const char* what;
    std::vector<std::string> dropped;
    bool loaded;
    bool error;
  };
  const Case cases[] = {
      {"one .qti", {folder / "project/a.qti"}, true, false},
      {"one .QTI", {folder / "project/B.QTI"}, true, false},
      {"two .qti", {folder / "project/a.qti", folder / "project/B.QTI"}, false, false},
      {"a .qti and another file", {folder / "project/a.qti", folder / "project/notes.txt"}, false, false},
      {"another file", {folder / "project/notes.txt"}, false, false},
      {"a folder named .qti", {folder / "project/folder.qti"}, false, false},
      {"a .qti that cannot be read", {folder / "project/missing.qti"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    TypeWorkedExample();
    const QuestRecord before = form->GatherQuest();
    prompts.shown.clear();
    form->FilesDropped(c.dropped);
    if (c.loaded) {
      EXPECT_EQ(form->Edit1.Text(), "dropped");
      EXPECT_EQ(form->ComboBox1.ItemIndex(), 2);  // by id, through the vocabulary
      EXPECT_EQ(form->ComboBox2.ItemIndex(), 2);
      EXPECT_EQ(form->reward_money.Text(), "0");
      EXPECT_EQ(form->SaveDialog1.FileName, c.dropped[0]);  // the next Save proposes it
      EXPECT_EQ(form->SaveDialog1.InitialDir, folder / "project/");
    } else {
      EXPECT_EQ(form->GatherQuest(), before);
      EXPECT_TRUE(form->SaveDialog1.FileName.empty());
    }
    if (c.error) {
      ASSERT_EQ(prompts.Errors().size(), 1u);
      EXPECT_EQ(prompts.Errors()[0].rfind("Cannot open file \"" + c.dropped[0] + "\". ", 0), 0u)
          << prompts.Errors()[0];
    } else {
      EXPECT_TRUE(prompts.shown.empty());
    }
    EXPECT_TRUE(prompts.requests.empty());
  }
}

// "taskgen FILE.qti": loaded after the vocabulary is read, so that the
// giver and type ids find their positions; a file that cannot be read
// gives the error box and an empty window.
TEST_F(QuestForm, AStartFileIsLoadedAfterTheVocabulary) {
  folder.Write("project/start.qti", "[Qtm]\r\nquestID=started\r\ntype=kill_stalker\r\nparent=wolf\r\n");
  form = std::make_unique<TForm1>();
  form->SetStartFiles({folder / "project/start.qti"});
  form->Show();
  EXPECT_EQ(form->Edit1.Text(), "started");
  EXPECT_EQ(form->ComboBox1.ItemIndex(), 2);
  EXPECT_EQ(form->ComboBox2.ItemIndex(), 2);
  EXPECT_TRUE(prompts.shown.empty());

  form = std::make_unique<TForm1>();
  form->SetStartFiles({folder / "project/missing.qti"});
  form->Show();
  ASSERT_EQ(prompts.Errors().size(), 1u);
  EXPECT_EQ(prompts.shown[0].caption, "Taskgen");
  EXPECT_EQ(form->GatherQuest(), TForm1().GatherQuest());  // as a fresh window
  EXPECT_TRUE(form->Showing());
}

// A .qti that is no project is refused at once with its reason and path,
// whichever way it comes (dropped, given at start, chosen in Load's
// dialog): a fifo (whose open would wait for a writer), a link to a device
// that never ends, a file larger than any project; the window is shown and
// keeps what it held. A project of the largest size allowed still loads.
TEST_F(QuestForm, AFileThatIsNoProjectIsRefusedAtOnce) {
  const std::string large = folder / "project/large.qti";
  const std::string at_limit = folder / "project/at limit.qti";
  folder.Write("project/large.qti", "[Qtm]\r\nquestID=large\r\n");
  std::filesystem::resize_file(large, kMaxProjectSize + 1);  // sparse: quick to make
  const std::string head = "[Qtm]\r\nquestID=at_limit\r\n;";
  folder.Write("project/at limit.qti", head + std::string(kMaxProjectSize - head.size(), 'x'));
  struct Case {
    std::string path;
    const char* reason;  // the message's start, empty when loaded
  };
  std::vector<Case> cases = {
      {large, "Ошибка: файл больше 2 МБ, это не файл квеста, он не загружен: "},
      {at_limit, ""},
  };
#ifndef _WIN32
  const std::string fifo = folder / "project/fifo.qti", zero = folder / "project/zero.qti",
                    random = folder / "project/random.qti";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  ASSERT_EQ(::symlink("/dev/urandom", random.c_str()), 0);
  for (const std::string& path : {fifo, zero, random})
    cases.push_back({path, "Ошибка: это не файл квеста (канал или устройство), он не загружен: "});
#endif
  enum class Way { kDropped, kStartFile, kLoadDialog };
  for (const Way way : {Way::kDropped, Way::kStartFile, Way::kLoadDialog}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path + " way " + std::to_string(static_cast<int>(way)));
      prompts.shown.clear();
      form = std::make_unique<TForm1>();
      if (way == Way::kStartFile) form->SetStartFiles({c.path});
      form->Show();
      // What the window held: a fresh one's text, or what the user typed.
      std::string held;
      if (way != Way::kStartFile) {
        TypeInto(form->Edit1, "mine");
        held = "mine";
      }
      if (way == Way::kDropped) form->FilesDropped({c.path});
      if (way == Way::kLoadDialog) {
        prompts.file_answers.push_back({c.path});
        form->Button3.Click();
      }
      EXPECT_TRUE(form->Showing());
      if (*c.reason) {
        EXPECT_EQ(prompts.Messages(), std::vector<std::string>{W(c.reason) + c.path});
        EXPECT_TRUE(prompts.Errors().empty());
        EXPECT_EQ(form->Edit1.Text(), held);
      } else {
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(form->Edit1.Text(), "at_limit");
      }
    }
  }
}

}  // namespace
}  // namespace taskgen
