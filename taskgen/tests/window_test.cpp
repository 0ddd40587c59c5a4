// The quest window on the Qt face, driven through its real widgets,
// headless: layout, typing, pasting, input methods and the tab key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/qtui/qt_face.h"
#include "platform/testing/qt_widgets.h"
#include "platform/testing/qt_drop.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "taskgen/tests/quest_form_fixture.h"
#include "taskgen/window/form1.h"

namespace taskgen {
namespace {

using platform::QtWidget;
using platform::testing::RecordingPrompts;
using platform::testing::TempFolder;
using testing::W;

class QuestWindowTest : public testing::QuestFormFixture<platform::QtFace> {
 protected:
  QLineEdit* Edit(const platform::TEdit& edit) const { return static_cast<QLineEdit*>(QtWidget(edit)); }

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
  std::string Shown(const platform::TEdit& edit) const { return Edit(edit)->text().toStdString(); }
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
  QWidget* window = QtWidget(*form);
  for (const Place& p : places) {
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(widget->pos(), QPoint(p.left, p.top)) << p.name;
    if (p.width) {
      EXPECT_EQ(widget->size(), QSize(p.width, p.height)) << p.name;
    }
  }
  // Outer size 550 x 649 with a classic sizable frame and caption.
  EXPECT_EQ(window->size(), QSize(542, 622));
  EXPECT_EQ(window->font().pixelSize(), 11);
  EXPECT_EQ(QtWidget(form->GroupBox1), QtWidget(form->reward_money)->parentWidget());
  EXPECT_EQ(window->windowTitle(), "Taskgen");
  EXPECT_EQ(static_cast<QPushButton*>(QtWidget(form->Button4))->text(), QString::fromUtf8("Создать"));
  EXPECT_FALSE(QtWidget(form->Button1)->isVisible());
  EXPECT_FALSE(QtWidget(form->Button5)->isVisible());
  EXPECT_EQ(QtWidget(form->Button1)->toolTip(), QString::fromUtf8("Добавить чувака выдающего квесты"));
}

TEST_F(QuestWindowTest, TypedCharactersPassTheFiltersAndLimits) {
  for (const testing::TypingCase& c : testing::kTypingCases) {
    const auto& edit = *static_cast<platform::TEdit*>(form->FindChildControl(c.field));
    Type(Edit(edit), c.typed);
    EXPECT_EQ(Shown(edit), c.shown) << c.field;
    EXPECT_EQ(edit.Text(), c.shown) << c.field;  // read back from the widget
  }
}

TEST_F(QuestWindowTest, TextFromAnInputMethodPassesTheSameFilters) {
  const struct {
    platform::TEdit* edit;
    const char* committed;
    const char* shown;
  } cases[] = {
      {&form->time, "1a2", "12"},
      {&form->reward_rank, "-x1", "-1"},
      {&form->Edit1, "a1", "a1"},
  };
  for (const auto& c : cases) {
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QString::fromUtf8(c.committed));
    QApplication::sendEvent(Edit(*c.edit), &commit);
    EXPECT_EQ(Shown(*c.edit), c.shown) << c.committed;
  }
}

TEST_F(QuestWindowTest, PastedTextEndsAtItsFirstLineBreakAndFitsTheLimit) {
  Type(Edit(form->target), "aa");
  QTest::keyClick(Edit(form->target), Qt::Key_Left);
  QApplication::clipboard()->setText("a\r\nquestID=other");
  Edit(form->target)->paste();
  EXPECT_EQ(Shown(form->target), "aaa");
  QApplication::clipboard()->setText("first\nsecond");
  Edit(form->condlist)->paste();
  EXPECT_EQ(Shown(form->condlist), "first");
  Type(Edit(form->prior), "1");
  QApplication::clipboard()->setText("23456");
  Edit(form->prior)->paste();  // the room left: three characters
  EXPECT_EQ(Shown(form->prior), "1234");
}

TEST_F(QuestWindowTest, BackspaceAndArrowsStillWorkInFilteredFields) {
  Type(Edit(form->time), "123");
  QTest::keyClick(Edit(form->time), Qt::Key_Backspace);
  QTest::keyClick(Edit(form->time), Qt::Key_Left);
  QTest::keyClick(Edit(form->time), Qt::Key_Delete);
  EXPECT_EQ(Shown(form->time), "1");
}

// Ctrl+A selects the whole text in the number fields as in the others.
TEST_F(QuestWindowTest, CtrlASelectsAllInEveryField) {
  for (platform::TEdit* field : {&form->time, &form->reward_rank, &form->Edit1}) {
    Type(Edit(*field), "12");
    QTest::keyClick(Edit(*field), Qt::Key_Left);
    // As X11 gives it: the key carries Ctrl+A's character, code 1.
    QKeyEvent ctrl_a(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    QApplication::sendEvent(Edit(*field), &ctrl_a);
    EXPECT_EQ(Edit(*field)->selectedText().toStdString(), "12") << field->Name();
    EXPECT_EQ(Shown(*field), "12") << field->Name();
  }
}

TEST_F(QuestWindowTest, TextSetByTheProgramMayPassTheLimitAndBeShortened) {
  form->prior.SetText("12345678");
  EXPECT_EQ(Shown(form->prior), "12345678");
  Type(Edit(form->prior), "9");  // still over the limit: refused
  EXPECT_EQ(Shown(form->prior), "12345678");
  QTest::keyClick(Edit(form->prior), Qt::Key_Backspace);  // shortening works
  EXPECT_EQ(Shown(form->prior), "1234567");
}

// Undo and redo restore earlier texts without Qt's check; the rules hold
// for them too, and for every edit after them. Edit1 takes the keys; the
// digit fields' filter keeps control keys away, so there the menu's undo
// and redo stand in.
TEST_F(QuestWindowTest, UndoAndRedoKeepTheLimitAndTheSingleLine) {
  const std::string long_text(60, 'a');
  const struct {
    platform::TEdit* edit;
    std::string loaded;  // over the limit, as Load may set it
    bool keys;
  } cases[] = {{&form->Edit1, long_text, true}, {&form->reward_rank, "abcdefghx", false}};
  for (const auto& c : cases) {
    QLineEdit* edit = Edit(*c.edit);
    const auto undo = [&] { c.keys ? QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier) : edit->undo(); };
    const auto redo = [&] {
      c.keys ? QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier) : edit->redo();
    };
    const std::string shortened = c.loaded.substr(0, c.loaded.size() - 1);
    c.edit->SetText(c.loaded);
    QTest::keyClick(edit, Qt::Key_Backspace);
    undo();  // would make the text longer again: refused
    EXPECT_EQ(Shown(*c.edit), shortened);
    QApplication::clipboard()->setText("1\r\nquestID=injected");
    edit->paste();
    EXPECT_EQ(Shown(*c.edit), shortened);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    undo();
    redo();
    edit->paste();  // still over the limit: no room
    EXPECT_EQ(c.edit->Text(), shortened.substr(0, shortened.size() - 2));
  }
  // Within the limit undo and redo work as usual.
  QLineEdit* target = Edit(form->target);
  Type(target, "abc");
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown(form->target), "");
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shown(form->target), "abc");
  QApplication::clipboard()->setText("d\ne");
  target->paste();
  EXPECT_EQ(Shown(form->target), "abcd");
}

// A character beyond 16 bits, which 1251 lacks, becomes one "?" whole,
// typed alone or over a selection.
TEST_F(QuestWindowTest, ACharacterBeyondSixteenBitsTypedOverASelectionIsOneQuestionMark) {
  QLineEdit* edit = Edit(form->Edit1);
  Type(edit, "\U0001F601y");
  EXPECT_EQ(edit->text(), "?y");
  edit->selectAll();
  Type(edit, "\U0001F600");
  EXPECT_EQ(edit->text(), "?");
  Type(edit, "\U0001F601");
  edit->setSelection(0, 1);
  Type(edit, "\U0001F602");
  EXPECT_EQ(edit->text(), "??");
  EXPECT_EQ(form->Edit1.Text(), "??");
}

// A line break the program set is cut when a paste replaces it, also when
// the pasted text begins with the same break.
TEST_F(QuestWindowTest, AReplacedLineBreakIsCutWhateverThePasteBeginsWith) {
  const struct {
    const char* pasted;
    const char* shown;
  } cases[] = {{"\r\nquestID=x", "abcd"}, {"\rx", "abcd"}, {"x\r\ny", "abxcd"}, {"\nx", "abcd"}};
  for (const auto& c : cases) {
    form->target.SetText("ab\r\ncd");
    Edit(form->target)->setSelection(2, 2);  // the CR LF
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    Edit(form->target)->paste();
    EXPECT_EQ(form->target.Text(), c.shown) << c.pasted;
  }
}

TEST_F(QuestWindowTest, MemoLinesComeBackWithCrLf) {
  Type(QtWidget(form->text), "first line");
  QTest::keyClick(QtWidget(form->text), Qt::Key_Return);
  Type(QtWidget(form->text), "second line");
  EXPECT_EQ(form->text.Text(), "first line\r\nsecond line");
  form->description.SetText("a\r\nb");
  EXPECT_EQ(static_cast<QPlainTextEdit*>(QtWidget(form->description))->toPlainText(), "a\nb");
}

TEST_F(QuestWindowTest, ClicksAndChoicesReachTheHandlers) {
  static_cast<QComboBox*>(QtWidget(form->ComboBox1))->setCurrentIndex(1);
  EXPECT_EQ(form->ComboBox1.ItemIndex(), 1);
  Type(Edit(form->reward_money), "5");
  QTest::mouseClick(QtWidget(form->Button6), Qt::LeftButton);  // Clear
  EXPECT_EQ(Shown(form->reward_money), "0");
  EXPECT_EQ(static_cast<QComboBox*>(QtWidget(form->ComboBox1))->currentIndex(), -1);
  QTest::mouseClick(QtWidget(form->Button4), Qt::LeftButton);  // Create
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{W("Ошибка: Введены не все данные!")});
}

// The worked example filled in the window with the example vocabulary of
// the program folder: Create writes the checked-in fragments byte for byte
// (the Windows build's packaged program must write the same bytes).
TEST_F(QuestWindowTest, CreateWritesTheWorkedExampleFragments) {
  const std::string fixtures = TASKGEN_WORKED_EXAMPLE_DIR "/";
  folder.Write("config.ini", platform::testing::ReadFile(TASKGEN_EXAMPLE_CONFIG));
  form = std::make_unique<TForm1>();
  form->Show();
  const struct {
    platform::TEdit* edit;
    const char* text;
  } fields[] = {
      {&form->Edit1, "esc_q1"},      {&form->target, "esc_bandit"},   {&form->init_condition, ""},
      {&form->condlist, ""},         {&form->time, ""},               {&form->prior, "1"},
      {&form->reward_money, "500"},  {&form->reward_reputation, "-5"}, {&form->reward_rank, "0"},
      {&form->reward_item, ""},      {&form->text_name, "Bandit"},
  };
  for (const auto& f : fields) Edit(*f.edit)->setText(QString::fromUtf8(f.text));
  static_cast<QComboBox*>(QtWidget(form->ComboBox1))->setCurrentIndex(2);  // kill_stalker
  static_cast<QComboBox*>(QtWidget(form->ComboBox2))->setCurrentIndex(2);  // wolf
  static_cast<QPlainTextEdit*>(QtWidget(form->text))->setPlainText("first line\nsecond line");
  static_cast<QPlainTextEdit*>(QtWidget(form->description))->setPlainText("");
  QTest::mouseClick(QtWidget(form->Button4), Qt::LeftButton);  // Create

  EXPECT_TRUE(prompts.Messages().empty());
  for (const char* name : {"m_esc_q1_task.xml", "m_esc_q1_text.xml", "m_esc_q1_descr.xml"}) {
    const std::string expected = platform::testing::ReadFile(fixtures + name);
    ASSERT_FALSE(expected.empty()) << name;
    EXPECT_EQ(platform::testing::ReadFile(folder.Path() + "work/" + name), expected) << name;
  }
}

TEST_F(QuestWindowTest, TabMovesThroughTheFieldsInTabOrder) {
  QWidget* window = QtWidget(*form);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(form->Edit1.Focused());  // the focus starts on the first field
  std::vector<std::string> visited;
  for (size_t i = 0; i < testing::DesignedTabTour().size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(visited, testing::DesignedTabTour());
  EXPECT_EQ(form->text.Text(), "");  // Tab moved on instead of typing
}

// A project file dropped on an edit field is loaded by the window; the
// field does not take its name as text.
TEST_F(QuestWindowTest, AProjectDroppedOnAFieldIsLoaded) {
  folder.Write("project/dropped.qti", "[Qtm]\r\nquestID=dropped\r\ntarget=esc_bandit\r\nparent=wolf\r\n");
  ASSERT_TRUE(platform::testing::DropFiles(Edit(form->target), {folder / "project/dropped.qti"}));
  EXPECT_EQ(Shown(form->Edit1), "dropped");
  EXPECT_EQ(Shown(form->target), "esc_bandit");
  EXPECT_EQ(static_cast<QComboBox*>(QtWidget(form->ComboBox2))->currentIndex(), 2);
  EXPECT_TRUE(prompts.shown.empty());
}

// A start file that is no project (here one far larger than any) is
// refused with a box that comes over the window: the window is on the
// screen first, and the box only once the messages run.
TEST_F(QuestWindowTest, AStartFileThatIsNoProjectIsRefusedOverTheShownWindow) {
  folder.Write("project/huge.qti", "[Qtm]\r\nquestID=huge\r\n" + std::string(3 << 20, ';'));
  bool window_seen = false;
  prompts.on_message = [&](const std::string&) { window_seen = QtWidget(*form)->isVisible(); };
  form = std::make_unique<TForm1>();
  form->SetStartFiles({folder / "project/huge.qti"});
  form->Show();
  EXPECT_TRUE(prompts.shown.empty()) << "the box came before the window";
  for (int i = 0; i < 100 && prompts.shown.empty(); ++i) QCoreApplication::processEvents();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(window_seen);
  EXPECT_EQ(Shown(form->Edit1), "");
}

}  // namespace
}  // namespace taskgen
