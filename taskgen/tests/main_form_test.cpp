// The quest window driven through its real widgets, headless.
#include "taskgen/window/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/qtui/qt_text.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "taskgen/tests/quest_fixtures.h"

namespace taskgen {
namespace {

using platform::testing::ReadFile;
using platform::testing::RecordingPrompts;
using platform::testing::SetReadOnly;
using platform::testing::TempFolder;
using testing::W;

class QuestWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.MakeDir("work");
    folder.MakeDir("project");
    folder.Write("config.ini", W("[Sys]\r\nparent=trader barman wolf\r\n"
                                 "type=eliminate_lager defend_lager kill_stalker\r\n"
                                 "[Parent]\r\nwolf=Волк [wolf]\r\n"
                                 "[Type]\r\nkill_stalker=убить сталкера [kill_stalker]\r\n"));
    platform::SetProgramFolderForTesting(folder.Path());
    platform::Application().SetTitle("Taskgen");
    form = std::make_unique<TForm1>();
    form->show();
  }
  void TearDown() override {
    form.reset();
    platform::SetProgramFolderForTesting("");
  }

  // Types each character as a key press and release carrying its text, as
  // a keyboard would (QTest's own typing knows only ASCII).
  static void Type(QWidget* widget, const char* utf8) {
    for (char32_t cp : QString::fromUtf8(utf8).toUcs4()) {
      const QString text = QString::fromUcs4(&cp, 1);
      const int key = cp < 128 ? int(QChar(cp).toUpper().unicode()) : int(Qt::Key_unknown);
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
      QApplication::sendEvent(widget, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
      QApplication::sendEvent(widget, &release);
    }
  }
  static std::string Shown(const QLineEdit* edit) { return edit->text().toStdString(); }

  // Types the worked example quest into the window.
  void TypeWorkedExample() {
    Type(form->Edit1, "esc_q1");
    form->ComboBox1->setCurrentIndex(2);
    form->ComboBox2->setCurrentIndex(2);
    Type(form->target, "esc_bandit");
    Type(form->prior, "1");
    Type(form->reward_money, "500");
    Type(form->reward_reputation, "-5");
    Type(form->reward_rank, "0");
    Type(form->text_name, "Bandit");
    Type(form->text, "first line");
    QTest::keyClick(form->text, Qt::Key_Return);
    Type(form->text, "second line");
  }

  TempFolder folder;
  RecordingPrompts prompts;
  std::unique_ptr<TForm1> form;
};

TEST_F(QuestWindowTest, ControlsStandWhereDesigned) {
  struct Place {
    const char* name;
    int left, top, width, height;  // width 0: a label, only its place counts
  };
  const Place places[] = {
      {"Bevel2", 6, 6, 421, 611},        {"Bevel1", 8, 8, 417, 607},
      {"Label2", 16, 18, 0, 0},          {"Edit1", 136, 16, 209, 21},
      {"ComboBox1", 136, 40, 209, 21},   {"ComboBox2", 136, 64, 209, 21},
      {"Button1", 349, 63, 69, 23},      {"target", 136, 88, 281, 21},
      {"init_condition", 136, 112, 281, 21}, {"condlist", 136, 136, 281, 21},
      {"time", 192, 160, 153, 21},       {"prior", 192, 184, 153, 21},
      {"text_name", 192, 208, 225, 21},  {"text", 16, 248, 401, 121},
      {"Label6", 16, 376, 0, 0},         {"description", 16, 392, 401, 121},
      {"GroupBox1", 16, 520, 401, 89},   {"Label11", 8, 18, 0, 0},
      {"reward_money", 53, 16, 84, 21},  {"reward_reputation", 210, 16, 63, 21},
      {"reward_rank", 325, 16, 63, 21},  {"reward_item", 8, 56, 385, 21},
      {"Button6", 440, 24, 97, 25},      {"Button3", 440, 56, 97, 25},
      {"Button2", 440, 88, 97, 25},      {"Button4", 440, 168, 97, 25},
      {"Button5", 440, 200, 97, 25},
  };
  for (const Place& p : places) {
    auto* widget = form->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(widget->pos(), QPoint(p.left, p.top)) << p.name;
    if (p.width) {
      EXPECT_EQ(widget->size(), QSize(p.width, p.height)) << p.name;
    }
  }
  EXPECT_EQ(form->GroupBox1, form->reward_money->parentWidget());
  EXPECT_EQ(form->windowTitle(), "Taskgen");
  EXPECT_EQ(form->Button4->text(), QString::fromUtf8("Создать"));
  EXPECT_FALSE(form->Button1->isVisible());
  EXPECT_FALSE(form->Button5->isVisible());
  EXPECT_EQ(form->Button1->toolTip(), QString::fromUtf8("Добавить чувака выдающего квесты"));
}

TEST_F(QuestWindowTest, FirstShowFillsTheDropDownsWithoutSelection) {
  ASSERT_EQ(form->ComboBox2->count(), 3);
  EXPECT_EQ(form->ComboBox2->itemText(2), QString::fromUtf8("Волк [wolf]"));
  ASSERT_EQ(form->ComboBox1->count(), 3);  // the six designed items are gone
  EXPECT_EQ(form->ComboBox1->itemText(2), QString::fromUtf8("убить сталкера [kill_stalker]"));
  EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(form->ComboBox2->currentIndex(), -1);
  for (TEdit* reward : {form->reward_money, form->reward_reputation, form->reward_rank})
    EXPECT_EQ(Shown(reward), "");
}

TEST_F(QuestWindowTest, LongListsOfferOnlyPositionsWithATableSlot) {
  std::string parents, types;
  for (int i = 1; i <= 35; ++i) parents += "p" + std::to_string(i) + " ";
  for (int i = 1; i <= 25; ++i) types += "t" + std::to_string(i) + " ";
  folder.Write("config.ini", "[Sys]\r\nparent=" + parents + "\r\ntype=" + types + "\r\n");
  form = std::make_unique<TForm1>();
  form->show();
  ASSERT_EQ(form->ComboBox2->count(), 30);
  ASSERT_EQ(form->ComboBox1->count(), 20);
  TypeWorkedExample();
  form->ComboBox1->setCurrentIndex(19);
  form->ComboBox2->setCurrentIndex(29);
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  const std::string task = ReadFile(folder / "work/m_esc_q1_task.xml");
  EXPECT_NE(task.find("type = t20\r\nparent = p30\r\n"), std::string::npos) << task;
}

TEST_F(QuestWindowTest, TypedCharactersPassTheFiltersAndLimits) {
  struct Case {
    const char* field;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"time", "12a3.b -4", "1234"},
      {"prior", "9x87654", "9876"},            // limit 4
      {"reward_money", "-1e5", "15"},
      {"reward_reputation", "1-2--3", "1-2--"},  // limit 5, minus anywhere
      {"reward_rank", "--x-", "---"},
      {"Edit1", "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", nullptr},
      {"target", "x&<\"y' z", "x&<\"y' z"},
      {"init_condition", "{+info_a} -5", "{+info_a} -5"},
  };
  for (const Case& c : cases) {
    auto* edit = form->findChild<TEdit*>(QString::fromLatin1(c.field));
    ASSERT_NE(edit, nullptr) << c.field;
    Type(edit, c.typed);
    if (c.shown) {
      EXPECT_EQ(Shown(edit), c.shown) << c.field;
    } else {
      EXPECT_EQ(Shown(edit), std::string(c.typed).substr(0, 50)) << c.field;
    }
  }
}

TEST_F(QuestWindowTest, TextFromAnInputMethodPassesTheSameFilters) {
  const struct {
    TEdit* edit;
    const char* committed;
    const char* shown;
  } cases[] = {
      {form->time, "1a2", "12"},
      {form->reward_rank, "-x1", "-1"},
      {form->Edit1, "a1", "a1"},
  };
  for (const auto& c : cases) {
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QString::fromUtf8(c.committed));
    QApplication::sendEvent(c.edit, &commit);
    EXPECT_EQ(Shown(c.edit), c.shown) << c.committed;
  }
}

TEST_F(QuestWindowTest, PastedTextEndsAtItsFirstLineBreakInASingleLineField) {
  Type(form->target, "aa");
  QTest::keyClick(form->target, Qt::Key_Left);
  QApplication::clipboard()->setText("a\r\nquestID=other");
  form->target->paste();
  EXPECT_EQ(Shown(form->target), "aaa");
  QApplication::clipboard()->setText("first\nsecond");
  form->condlist->paste();
  EXPECT_EQ(Shown(form->condlist), "first");
}

TEST_F(QuestWindowTest, BackspaceAndArrowsStillWorkInFilteredFields) {
  Type(form->time, "123");
  QTest::keyClick(form->time, Qt::Key_Backspace);
  QTest::keyClick(form->time, Qt::Key_Left);
  QTest::keyClick(form->time, Qt::Key_Delete);
  EXPECT_EQ(Shown(form->time), "1");
}

TEST_F(QuestWindowTest, LoadedValuesBeyondTheLimitsAreShownAsLoaded) {
  folder.Write("project/long.qti",
               "[Qtm]\r\nquestID=" + std::string(60, 'q') + "\r\nprior=12345678\r\nreward_money=12abc\r\n");
  prompts.file_answers.push_back({folder / "project/long.qti"});
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  EXPECT_EQ(Shown(form->Edit1), std::string(60, 'q'));
  EXPECT_EQ(Shown(form->prior), "12345678");
  EXPECT_EQ(Shown(form->reward_money), "12abc");
  Type(form->prior, "9");  // still over the limit: refused
  EXPECT_EQ(Shown(form->prior), "12345678");
  QTest::keyClick(form->prior, Qt::Key_Backspace);  // shortening works
  EXPECT_EQ(Shown(form->prior), "1234567");
}

TEST_F(QuestWindowTest, CreateOnAnIncompleteQuestOnlyShowsTheMessage) {
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{W("Ошибка: Введены не все данные!")});
  EXPECT_EQ(prompts.shown.front().caption, "Taskgen");
  EXPECT_FALSE(platform::FileExists(folder / "work/m__task.xml"));
  // A complete quest but for the type: still nothing written.
  TypeWorkedExample();
  form->ComboBox1->setCurrentIndex(-1);
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_EQ(prompts.Messages().size(), 2u);
  EXPECT_FALSE(platform::FileExists(folder / "work/m_esc_q1_task.xml"));
}

TEST_F(QuestWindowTest, CreateWritesTheWorkedExample) {
  TypeWorkedExample();
  QTest::mouseClick(form->Button4, Qt::LeftButton);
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

TEST_F(QuestWindowTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  TypeWorkedExample();
  form->text_name->clear();
  Type(form->text_name, "Бандит ✓ 日本");
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_NE(ReadFile(folder / "work/m_esc_q1_text.xml").find(W("<text>Бандит ? ?" "?</text>")),
            std::string::npos);
}

TEST_F(QuestWindowTest, ReadOnlyOutputFileIsReportedWithItsPath) {
  TypeWorkedExample();
  folder.Write("work/m_esc_q1_task.xml", "kept");
  SetReadOnly(folder / "work/m_esc_q1_task.xml", true);
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::string>{W("Ошибка открытия/создания файла") + folder.Path() +
                                     "work/m_esc_q1_task.xml"});
  EXPECT_EQ(ReadFile(folder / "work/m_esc_q1_task.xml"), "kept");
}

TEST_F(QuestWindowTest, ClearPutsZeroIntoTheRewards) {
  TypeWorkedExample();
  QTest::mouseClick(form->Button6, Qt::LeftButton);
  const QuestRecord q = form->GatherQuest();
  QuestRecord expected;
  expected.reward_money = expected.reward_reputation = expected.reward_rank = "0";
  EXPECT_EQ(q, expected);
  EXPECT_EQ(form->ComboBox1->count(), 3);
}

TEST_F(QuestWindowTest, SaveClearLoadGivesTheQuestBack) {
  TypeWorkedExample();
  Type(form->condlist, "  spaced  ");
  prompts.file_answers.push_back({folder / "project/quest"});
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  ASSERT_EQ(prompts.requests.size(), 1u);
  const platform::FileDialogRequest& save = prompts.requests[0];
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.title, W("Сохранить квест"));
  EXPECT_EQ(save.filter, W("Файлы сохраненых квестов|*.qti|Все файлы|*.*"));
  EXPECT_EQ(save.default_ext, "qti");
  EXPECT_EQ(save.initial_dir, folder / "project/");
  ASSERT_TRUE(platform::FileExists(folder / "project/quest.qti"));

  QTest::mouseClick(form->Button6, Qt::LeftButton);
  for (int round = 0; round < 2; ++round) {  // loading twice gives no second copy
    prompts.file_answers.push_back({folder / "project/quest.qti"});
    QTest::mouseClick(form->Button3, Qt::LeftButton);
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
  QTest::mouseClick(form->Button2, Qt::LeftButton);  // cancelled: no answer queued
  EXPECT_EQ(prompts.requests.back().file_name, folder / "project/quest.qti");
  EXPECT_EQ(prompts.requests.back().initial_dir, folder / "project/");
}

TEST_F(QuestWindowTest, LoadWithAnUnknownIdClearsTheSelection) {
  TypeWorkedExample();
  folder.Write("project/other.qti", "[Qtm]\r\ntype=gone\r\nparent=barman\r\n");
  prompts.file_answers.push_back({folder / "project/other.qti"});
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(form->ComboBox2->currentIndex(), 1);
}

TEST_F(QuestWindowTest, CancelledDialogsChangeNothing) {
  TypeWorkedExample();
  const QuestRecord before = form->GatherQuest();
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  EXPECT_EQ(form->GatherQuest(), before);
  EXPECT_EQ(prompts.requests.size(), 2u);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(QuestWindowTest, SaveIntoAReadOnlyFileShowsTheErrorBox) {
  TypeWorkedExample();
  folder.Write("project/locked.qti", "[Qtm]\r\n");
  SetReadOnly(folder / "project/locked.qti", true);
  prompts.file_answers.push_back({folder / "project/locked.qti"});
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  ASSERT_EQ(prompts.Errors(),
            std::vector<std::string>{"Unable to write to " + folder.Path() + "project/locked.qti."});
  EXPECT_EQ(prompts.shown.front().caption, "Taskgen");
  EXPECT_EQ(ReadFile(folder / "project/locked.qti"), "[Qtm]\r\n");
}

TEST_F(QuestWindowTest, TabMovesThroughTheFieldsInTabOrder) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Edit1->setFocus();
  std::vector<std::string> visited;
  for (int i = 0; i < 19; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  const std::vector<std::string> expected = {
      "ComboBox1",    "ComboBox2",   "target",         "text",     "description",
      "time",         "prior",       "init_condition", "condlist", "reward_money",
      "reward_reputation", "reward_rank", "reward_item", "Button2", "Button3",
      "Button4",      "Button6",     "text_name",      "Edit1"};
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(form->text->toPlainText(), "");  // Tab moved on instead of typing
}

}  // namespace
}  // namespace taskgen
