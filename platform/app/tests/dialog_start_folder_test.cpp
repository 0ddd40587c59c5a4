#include <gtest/gtest.h>

#include "platform/app/dialog_start_folder.h"

namespace platform {
namespace {

// One dialog of a session: what the program asks for, where the dialog is
// to start, and what the user then confirms (nothing: cancelled).
struct Shown {
  std::string initial_dir;
  std::string file_name;
  std::string starts_in;
  std::string proposes;
  std::vector<std::string> confirmed;
};

struct Session {
  const char* name;
  std::vector<Shown> dialogs;
};

class DialogStartFolderTest : public ::testing::TestWithParam<Session> {};

TEST_P(DialogStartFolderTest, StartsWhereWindowsWould) {
  DialogStartFolder memory;
  int step = 0;
  for (const Shown& dialog : GetParam().dialogs) {
    FileDialogRequest request;
    request.initial_dir = dialog.initial_dir;
    request.file_name = dialog.file_name;
    request.title = "t";
    const FileDialogRequest shown = memory.Apply(request);
    EXPECT_EQ(shown.initial_dir, dialog.starts_in) << "dialog " << step;
    EXPECT_EQ(shown.file_name, dialog.proposes) << "dialog " << step;
    EXPECT_EQ(shown.title, "t");
    memory.Confirmed(dialog.confirmed);
    ++step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, DialogStartFolderTest,
    ::testing::Values(
        // tunepack's open dialog names no folder: the first time it starts
        // wherever the face puts it, then in the music folder last used.
        Session{"NoFolderGivenReturnsToTheLastChoice",
                {{"", "", "", "", {"/music/a.mp3", "/music/b.mp3"}},
                 {"", "", "/music/", "", {"/other/c.mp3"}},
                 {"", "", "/other/", "", {}}}},
        // A cancelled dialog leaves the memory as it was.
        Session{"CancelKeepsTheLastChoice",
                {{"", "", "", "", {"/music/a.mp3"}}, {"", "", "/music/", "", {}}, {"", "", "/music/", "", {}}}},
        // taskgen's dialogs start in its project folder; a quest saved
        // elsewhere takes the next dialog there, with the proposed name.
        Session{"TheFirstFolderGivenGoesToTheLastChoice",
                {{"/tg/project/", "", "/tg/project/", "", {}},
                 {"/tg/project/", "", "/tg/project/", "", {"/mods/q1.qti"}},
                 {"/tg/project/", "/tg/project/q0.qti", "/mods/", "/mods/q0.qti", {}},
                 {"/tg/project/", "quest", "/mods/", "/mods/quest", {}}}},
        // A folder the program chose since (a project dropped on the
        // window) is where that dialog starts, and its name stays.
        Session{"AnotherFolderGivenIsKept",
                {{"/tg/project/", "", "/tg/project/", "", {"/mods/q1.qti"}},
                 {"/dropped/", "/dropped/q2.qti", "/dropped/", "/dropped/q2.qti", {"/mods/q3.qti"}},
                 {"/tg/project/", "", "/mods/", "", {}}}},
        // A confirmed name without a folder teaches nothing.
        Session{"ANameWithoutAFolderIsNotAFolder",
                {{"/p/", "", "/p/", "", {"q.qti"}}, {"/p/", "", "/p/", "", {}}}},
        // Windows paths: either separator ends the folder.
        Session{"WindowsSeparators",
                {{"", "", "", "", {"C:\\Music\\a.mp3"}},
                 {"", "D:/x/old.mp3", "C:\\Music\\", "C:\\Music\\old.mp3", {}}}}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
