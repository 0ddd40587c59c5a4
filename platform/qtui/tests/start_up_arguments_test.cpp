// A tool's start-up on the Qt face, given arguments as a file manager or a
// desktop entry gives them: the Qt application takes its own options, and
// the files left reach the main form, as full paths, after its first show.
// The test runs the real start-up; it owns the Qt application, so it has a
// plain test main.
#include <gtest/gtest.h>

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

TEST(QtStartUp, TheFilesGivenReachTheFormAfterItsFirstShow) {
  testing::TempFolder folder;
  ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
  std::string program = "tool", platform_option = "-platform", offscreen = "offscreen";
  std::string relative = "Мои квесты/бандит.qti", absolute = "/music/Трек 1.MP3";
  std::vector<char*> argv = {program.data(), platform_option.data(), offscreen.data(), relative.data(),
                             absolute.data(), nullptr};

  std::vector<std::string> order;
  std::vector<std::string> given;
  const int code = RunApplication(static_cast<int>(argv.size()) - 1, argv.data(), "Tool", "", [&] {
    auto form = std::make_unique<TForm>();
    form->OnShow = [&] { order.push_back("show"); };
    form->OnDropFiles = [&, window = form.get()](const std::vector<std::string>& paths) {
      order.push_back("files");
      given = paths;
      window->Close();
    };
    return form;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"show", "files"}));
  EXPECT_EQ(given, (std::vector<std::string>{folder / relative, absolute}));
}

}  // namespace
}  // namespace platform
