// The Qt face on its own: what it pushes into the widgets and what it
// hands back to the controls.
#include "platform/qtui/qt_face.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/controls/form.h"
#include "platform/controls/layout.h"
#include "platform/controls/standard_controls.h"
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
