#include <gtest/gtest.h>

#include "platform/qtui/qt_prompts.h"
#include "platform/qtui/qt_text.h"

namespace platform {
namespace {

TEST(QtText, WidgetTextIs1251AtTheEdge) {
  EXPECT_EQ(ToQt("\xC4\xEE\xEB\xE3"), QString::fromUtf8("Долг"));
  EXPECT_EQ(FromQt(QString::fromUtf8("Долг 日")), "\xC4\xEE\xEB\xE3 ?");
  EXPECT_EQ(PathFromQt(PathToQt("/tmp/Музыка/a b.mp3")), "/tmp/Музыка/a b.mp3");
}

TEST(QtText, FilterBecomesQtsForm) {
  EXPECT_EQ(QtFilter("mp3|*.mp3"), "mp3 (*.mp3)");
  // "*.*" is every file, names without a dot included.
  EXPECT_EQ(QtFilter("Q|*.qti|All|*.*"), "Q (*.qti);;All (*)");
  EXPECT_EQ(QtFilter("Music|*.mp3;*.ogg"), "Music (*.mp3 *.ogg)");
}

}  // namespace
}  // namespace platform

