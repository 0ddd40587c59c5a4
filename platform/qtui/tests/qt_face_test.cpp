// The Qt face on its own: what it pushes into the widgets and what it
// hands back to the controls.
#include "platform/qtui/qt_face.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/controls/form.h"
#include "platform/controls/layout.h"
#include "platform/controls/standard_controls.h"
#include "platform/testing/names_with_own_letters.h"
#include "platform/testing/qt_widgets.h"
#include "platform/text/cp1251.h"

namespace platform {
namespace {

void Press(QWidget* widget, const QString& text, int key = Qt::Key_unknown) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

struct Form : TForm {
  TEdit edit;
  TMemo memo;
  TLabel label;
  TListBox list;
  TCheckBox box;
  Form() {
    Lay({
        {&label, "label", this, 4, 4, 0, 0, "Подпись"},
        {&edit, "edit", this, 4, 20, 100, 21, nullptr, 3, 0},
        {&memo, "memo", this, 4, 50, 100, 60, nullptr, 0, 1},
        {&list, "list", this, 120, 4, 100, 100, nullptr, 0, 2},
        {&box, "box", this, 120, 110, 100, 17, "Да", 0, 3},
    });
    SetClientSize(240, 140);
  }
};

class QtFaceTest : public ::testing::Test {
 protected:
  QtFace face;
  Form form;
};

TEST_F(QtFaceTest, AKeyFilterMayChangeTheTypedCharacter) {
  form.edit.OnKeyPress = [](char& key) {
    if (key == 'a') key = '\xC0';  // "А"
  };
  form.Show();
  auto* edit = static_cast<QLineEdit*>(QtWidget(form.edit));
  Press(edit, "a");
  Press(edit, QString::fromUtf8("ж"));
  EXPECT_EQ(edit->text(), QString::fromUtf8("Аж"));
  EXPECT_EQ(form.edit.Text(), Utf8ToCp1251("Аж"));
}

// What an input method commits over a selection, in a single-line field
// whose text the program set (here longer than the limit, and with line
// breaks): what the user commits is kept up to its first line break, and
// the selection goes.
TEST_F(QtFaceTest, ACommitOverASelectionKeepsTheSingleLineAndTheLimit) {
  struct Case {
    const char* set;
    int from, to;
    const char* committed;
    const char* expected;
  };
  const Case cases[] = {
      {"\n\t\r", 2, 3, "\r\r\r", "\n\t"},
      {"\n\t\r", 0, 1, "\nx", "\t\r"},
      {"\n\t\r", 1, 3, "\r", "\n"},
      {"ab\r", 2, 3, "\rcd", "ab"},
      {"abc", 1, 2, "xy\nz", "axc"},
      {"a", 1, 1, "\r\n", "a"},
  };
  TEdit field;
  field.SetParent(&form);
  field.SetMaxLength(2);
  form.Show();
  auto* edit = static_cast<QLineEdit*>(QtWidget(field));
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.set)) + " [" + std::to_string(c.from) + ", " +
                 std::to_string(c.to) + ") " + ::testing::PrintToString(std::string(c.committed)));
    field.SetText(c.set);
    edit->setSelection(c.from, c.to - c.from);
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QString::fromUtf8(c.committed));
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(field.Text(), c.expected) << "committed";
    // The same text pasted.
    field.SetText(c.set);
    edit->setSelection(c.from, c.to - c.from);
    QApplication::clipboard()->setText(QString::fromUtf8(c.committed));
    edit->paste();
    EXPECT_EQ(field.Text(), c.expected) << "pasted";
  }
}

// Every way text comes into an edit or a memo.
void TypeEach(QWidget* widget, const QString& text) {
  for (char32_t cp : text.toStdU32String()) {
    if (cp == U'\n')
      Press(widget, "\r", Qt::Key_Return);
    else
      Press(widget, QString::fromStdU32String(std::u32string(1, cp)));
  }
}
void Paste(QWidget* widget, const QString& text) {
  QApplication::clipboard()->setText(text);
  QMetaObject::invokeMethod(widget, "paste");
}
void Commit(QWidget* widget, const QString& text) {
  QInputMethodEvent commit(QString(), {});
  commit.setCommitString(text);
  QApplication::sendEvent(widget, &commit);
}
void DropText(QWidget* widget, const QString& text) {
  // A memo takes drops on its viewport.
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) widget = memo->viewport();
  QMimeData data;
  data.setText(text);
  const QPoint end(widget->width() - 2, widget->height() / 2);
  QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
}
QString Shown(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  return static_cast<QPlainTextEdit*>(widget)->toPlainText();
}

const struct Way {
  const char* name;
  void (*insert)(QWidget*, const QString&);
} kWays[] = {{"typed", TypeEach}, {"pasted", Paste}, {"from an input method", Commit}, {"dropped", DropText}};

// The field shows at once what the files will get: a character code page
// 1251 lacks is its letter without the accent, or "?".
TEST_F(QtFaceTest, InsertedTextShowsAsCodePage1251HoldsIt) {
  form.edit.SetMaxLength(0);
  form.Show();
  for (TCustomEdit* control : {static_cast<TCustomEdit*>(&form.edit), static_cast<TCustomEdit*>(&form.memo)}) {
    QWidget* widget = QtWidget(*control);
    for (const Way& way : kWays) {
      control->Clear();
      way.insert(widget, QString::fromUtf8("A中B€ Zoë ✓ Ёж ü😀"));
      EXPECT_EQ(Shown(widget), QString::fromUtf8("A?B€ Zoe ? Ёж u?")) << way.name << " " << control->Name();
      EXPECT_EQ(control->Text(), Utf8ToCp1251("A?B€ Zoe ? Ёж u?")) << way.name << " " << control->Name();
    }
  }
}

// The limit counts characters, the same as on the other face: a
// character beyond 16 bits (one "?" here) is one, a memo's line break two.
TEST_F(QtFaceTest, TheTypingLimitCountsCharactersInTheEditAndTheMemo) {
  const struct {
    bool memo;
    const char* inserted;
    const char* shown;
    bool full;
  } cases[] = {
      {false, "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604", "????", true},
      {false, "жжжжж", "жжжж", true},
      {true, "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604", "????", true},
      {true, "a\nb\nc", "a\nb", true},
      {true, "abc\n", "abc", false},  // a line break goes whole or not at all
  };
  form.edit.SetMaxLength(4);
  form.memo.SetMaxLength(4);
  form.Show();
  for (const auto& c : cases) {
    TCustomEdit& control = c.memo ? static_cast<TCustomEdit&>(form.memo) : form.edit;
    QWidget* widget = QtWidget(control);
    for (const Way& way : kWays) {
      control.Clear();
      way.insert(widget, QString::fromUtf8(c.inserted));
      EXPECT_EQ(Shown(widget), QString::fromUtf8(c.shown)) << way.name << " " << c.inserted;
    }
    if (!c.full) continue;
    // Full: Enter makes no line break and a key types nothing.
    Press(widget, "\r", Qt::Key_Return);
    Press(widget, "x");
    EXPECT_EQ(Shown(widget), QString::fromUtf8(c.shown)) << c.inserted;
  }
}

// The memo's typed characters pass its key filter, from an input method too.
TEST_F(QtFaceTest, TheMemosKeyFilterSeesTypedAndCommittedCharacters) {
  form.memo.OnKeyPress = [](char& key) {
    if (key >= '0' && key <= '9') key = 0;
  };
  form.Show();
  QWidget* memo = QtWidget(form.memo);
  TypeEach(memo, "a1b");
  Commit(memo, "2c3é");
  EXPECT_EQ(Shown(memo), "abce");
}

TEST_F(QtFaceTest, ValuesSetBeforeTheFirstShowReachTheWidgets) {
  form.edit.SetText("too long for the limit");
  form.memo.SetText("one\r\ntwo");
  form.list.SetMultiSelect(true);
  form.list.SetItemsArePaths(true);
  form.list.SetItems({"/a/José.mp3", "/b.mp3"});
  form.list.SetSelected(1, true);
  form.box.SetChecked(true);
  form.Show();
  EXPECT_EQ(static_cast<QLineEdit*>(QtWidget(form.edit))->text(), "too long for the limit");
  EXPECT_EQ(static_cast<QPlainTextEdit*>(QtWidget(form.memo))->toPlainText(), "one\ntwo");
  auto* list = static_cast<QListWidget*>(QtWidget(form.list));
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("/a/José.mp3"));
  EXPECT_TRUE(list->item(1)->isSelected());
  EXPECT_TRUE(static_cast<QCheckBox*>(QtWidget(form.box))->isChecked());
  EXPECT_EQ(static_cast<QLabel*>(QtWidget(form.label))->text(), QString::fromUtf8("Подпись"));
  EXPECT_EQ(QtWidget(form)->size(), QSize(240, 140));
  // The user's changes are read back from the widgets.
  list->item(0)->setSelected(true);
  static_cast<QCheckBox*>(QtWidget(form.box))->setChecked(false);
  EXPECT_TRUE(form.list.Selected(0));
  EXPECT_FALSE(form.box.Checked());
}

// A list of paths shows each with its own letters.
TEST_F(QtFaceTest, AListOfPathsShowsTheirOwnLetters) {
  form.list.SetItemsArePaths(true);
  std::vector<std::string> paths;
  for (const char* name : testing::kNamesWithOwnLetters) paths.push_back(std::string("/music/") + name + ".mp3");
  form.list.SetItems(paths);
  form.Show();
  auto* list = static_cast<QListWidget*>(QtWidget(form.list));
  ASSERT_EQ(list->count(), static_cast<int>(paths.size()));
  for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->text().toStdString(), paths[static_cast<size_t>(i)]);
}

TEST_F(QtFaceTest, TheOpenListHoldsTheDropDownCount) {
  TComboBox combo;
  combo.SetParent(&form);
  combo.SetDropDownCount(3);
  form.Show();
  EXPECT_EQ(static_cast<QComboBox*>(QtWidget(combo))->maxVisibleItems(), 3);
}

TEST_F(QtFaceTest, ClosingIsDoneWhenMessagesAreNextHandled) {
  int closes = 0;
  form.OnClose = [&] { ++closes; };
  form.Show();
  EXPECT_TRUE(form.Showing());
  form.Close();
  EXPECT_EQ(closes, 0);
  QApplication::processEvents();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form.Showing());
  EXPECT_FALSE(QtWidget(form)->isVisible());
}

// The first show puts the window where the controls' placement says, from
// the outer rectangle and the work area the face reports: a designed place
// reaching beyond the screen's corner is pulled back inside it; a centred
// window lies in the middle.
TEST_F(QtFaceTest, TheFirstShowPlacesTheWindowAsTheControlsSay) {
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  form.SetBounds(work.right() - 50, work.bottom() - 40, form.Width(), form.Height());
  form.Show();
  const QRect fitted = QtWidget(form)->frameGeometry();
  EXPECT_EQ(fitted.right(), work.right());
  EXPECT_EQ(fitted.bottom(), work.bottom());

  Form centred;
  centred.SetPosition(poScreenCenter);
  centred.Show();
  const QRect middle = QtWidget(centred)->frameGeometry();
  EXPECT_EQ(middle.left() - work.left(), (work.width() - middle.width()) / 2);
  EXPECT_EQ(middle.top() - work.top(), (work.height() - middle.height()) / 2);
}

}  // namespace
}  // namespace platform
