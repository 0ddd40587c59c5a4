#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "platform/qtui/qt_prompts.h"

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

}  // namespace
}  // namespace platform
