// A tool's start-up on the Qt face, given arguments as a file manager, a
// desktop entry or a user at a shell gives them: Qt takes none of them (an
// option of its own is left out, and what follows it is a file), the first
// "--" ends the options, and the files reach the main form, as full paths,
// after its first show. The test runs the real start-up; it owns the Qt application,
// so it has a plain test main, and it asks for the offscreen platform
// through Qt's environment, as the command line no longer can.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/controls/form.h"
#include "platform/controls/start_up.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

struct Started {
  int code = -1;
  std::vector<std::string> order;
  std::vector<std::string> given;
};

// Runs the start-up with the arguments after the program name; the form
// closes itself once it has the files.
Started Start(std::vector<std::string> arguments) {
  std::string program = "tool";
  std::vector<char*> argv = {program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Started started;
  started.code = RunApplication(static_cast<int>(argv.size()) - 1, argv.data(), "Tool", "", [&] {
    auto form = std::make_unique<TForm>();
    form->OnShow = [&] { started.order.push_back("show"); };
    form->OnDropFiles = [&, window = form.get()](const std::vector<std::string>& paths) {
      started.order.push_back("files");
      started.given = paths;
      window->Close();
    };
    return form;
  });
  return started;
}

TEST(QtStartUp, TheFilesGivenReachTheFormAfterItsFirstShow) {
  ASSERT_EQ(::setenv("QT_QPA_PLATFORM", "offscreen", 1), 0);
  testing::TempFolder folder;
  ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
  const std::string& here = folder.Path();
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> files;  // relative ones against the current folder
  };
  const Case cases[] = {
      {{"Мои квесты/бандит.qti", "/music/Трек 1.MP3"}, {here + "Мои квесты/бандит.qti", "/music/Трек 1.MP3"}},
      // Qt's own options are no options here: left out, and what follows
      // them is a file.
      {{"-platform", "good.qti"}, {here + "good.qti"}},
      {{"-style", "good.qti"}, {here + "good.qti"}},
      {{"-reverse", "--style=fusion", "-qwindowgeometry", "1x1", "x.mp3"}, {here + "1x1", here + "x.mp3"}},
      // The first "--" ends the options and is no file; one after it is.
      {{"--", "good.qti"}, {here + "good.qti"}},
      {{"--", "-platform", "--"}, {here + "-platform", here + "--"}},
      {{"a.mp3", "--", "-b.mp3"}, {here + "a.mp3", here + "-b.mp3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Started started = Start(c.arguments);
    EXPECT_EQ(started.code, 0);
    EXPECT_EQ(started.order, (std::vector<std::string>{"show", "files"}));
    EXPECT_EQ(started.given, c.files);
  }
}

}  // namespace
}  // namespace platform
