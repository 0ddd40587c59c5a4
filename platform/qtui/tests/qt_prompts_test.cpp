#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <cstdlib>

#include "platform/file_io/file_errors.h"
#include "platform/qtui/qt_prompts.h"
#include "platform/testing/names_with_own_letters.h"

namespace platform {
namespace {

TEST(QtPrompts, MessageBoxWrapsAtHalfTheScreenAndHasNoIcon) {
  int width = 0;
  QMessageBox::Icon icon = QMessageBox::Critical;
  QString caption;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    width = box->width();
    icon = box->icon();
    caption = box->windowTitle();
    box->accept();
  });
  QtPrompts().ShowMessage("Tunepack", std::string(2000, 'w') + " " + std::string(50, 'x'));
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(caption, "Tunepack");
  EXPECT_GT(width, 0);
  EXPECT_LE(width, QGuiApplication::primaryScreen()->availableGeometry().width() / 2 + 100);
}

// A path in a box's text is shown with its own letters.
TEST(QtPrompts, PathsInABoxKeepTheirOwnLetters) {
  for (const char* name : testing::kNamesWithOwnLetters) {
    for (const bool error : {false, true}) {
      const std::string path = std::string("/home/me/") + name + "/guitar_1.ogg";
      QString shown;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
      });
      const std::string text = CannotCreateFileText(path, ENOENT);
      if (error)
        QtPrompts().ShowError("Tunepack", text);
      else
        QtPrompts().ShowMessage("Tunepack", text);
      EXPECT_TRUE(shown.contains(QString::fromUtf8("\"" + path + "\"."))) << name << " " << shown.toStdString();
    }
  }
}

// Both boxes stand with the centre of their frame on the centre of the screen.
TEST(QtPrompts, BoxesAreCentredOnTheScreen) {
  for (const bool error : {false, true}) {
    QRect frame;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      frame = box->frameGeometry();
      box->close();
    });
    if (error) {
      QtPrompts().ShowError("Tunepack", "Cannot open file \"x\". No such file or directory.");
    } else {
      QtPrompts().ShowMessage("Tunepack", "The conversion is done.");
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << error;
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << error;
  }
}

}  // namespace
}  // namespace platform
