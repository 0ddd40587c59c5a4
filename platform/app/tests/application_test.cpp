#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/application_reset.h"

namespace platform {
namespace {
using testing::RecordingPrompts;

TEST(WithFullStop, AddsAStopOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"Unable to write to /a/b.qti", "Unable to write to /a/b.qti."},
      {"Value 5", "Value 5."},
      {"Done.", "Done."},
      {"(x)", "(x)"},
      {"dash-", "dash-"},
      {"\xEE\xF8\xE8\xE1\xEA\xE0", "\xEE\xF8\xE8\xE1\xEA\xE0."},  // Cyrillic bytes sort after "."
      {"", ""},
      // A path with letters 1251 lacks (PathToText) counts by its own last one.
      {"Unable to write to \x0E/Café/久.qti\x0F", "Unable to write to \x0E/Café/久.qti\x0F."},
      {"Unable to write to \x0E/é/(x)\x0F", "Unable to write to \x0E/é/(x)\x0F"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithFullStop(c.in), c.out) << c.in;
}

TEST(RunHandler, ShowsAnEscapingErrorInTheErrorBoxWithTheTitle) {
  RecordingPrompts prompts;
  Application().SetTitle("Taskgen");
  RunHandler([] { throw EIniFileException("Unable to write to x"); });
  RunHandler([] { throw 42; });
  RunHandler([] { Application().ShowMessage("hello"); });
  ASSERT_EQ(prompts.shown.size(), 3u);
  EXPECT_TRUE(prompts.shown[0].error);
  EXPECT_EQ(prompts.shown[0].caption, "Taskgen");
  EXPECT_EQ(prompts.shown[0].text, "Unable to write to x.");
  EXPECT_EQ(prompts.shown[1].text, "");
  EXPECT_FALSE(prompts.shown[2].error);
  EXPECT_EQ(prompts.shown[2].text, "hello");
}

TEST(TApplication, MessagesCloseByThemselvesOnceTheProgramMustEnd) {
  RecordingPrompts prompts;
  Application().Terminate();
  Application().ShowMessage("late");
  EXPECT_TRUE(prompts.shown.empty());
  testing::ResetApplication();
}

}  // namespace
}  // namespace platform
