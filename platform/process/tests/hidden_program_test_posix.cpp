#include "platform/process/hidden_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/process/program_search.h"
#include "platform/testing/live_processes.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/program_folder_override.h"
#include "platform/testing/application_reset.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// A folder standing in for the program folder, the current folder and a
// folder on the search path, each able to hold small shell programs.
class HiddenProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    program.MakeDir("prog dir");
    SetProgramFolderForTesting(program / "prog dir/");
    old_cwd_ = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(current.Path().c_str()), 0);
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (search.Path() + ":" + old_path_).c_str(), 1);
    testing::ResetApplication();
  }
  void TearDown() override {
    SetProgramFolderForTesting("");
    ::chdir(old_cwd_);
    std::free(old_cwd_);
    ::setenv("PATH", old_path_.c_str(), 1);
    testing::ResetApplication();
  }
  // A program that writes its tag and arguments, one per line, to out.
  void Script(const std::string& path, const std::string& tag, int code = 0) {
    const std::string text = "#!/bin/sh\nprintf '%s\\n' " + tag + " \"$@\" > '" + (record / "out") +
                             "'\necho noise\necho noise >&2\nexit " + std::to_string(code) + "\n";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ::chmod(path.c_str(), 0755);
  }

  TempFolder program, current, search, record;
  char* old_cwd_ = nullptr;
  std::string old_path_;
};

TEST_F(HiddenProgram, PassesTheArgumentsAsTheCommandLineSays) {
  Script(program / "prog dir/tool.exe", "prog");
  const ProgramResult r =
      RunHiddenAndWait("tool.exe --x \"/a b/c \"\"q\"\".mp3\"  \"\\\" --evil\"  \"$HOME;`ls`\"");
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(ReadFile(record / "out"), "prog\n--x\n/a b/c \"q\".mp3\n\" --evil\n$HOME;`ls`\n");
}

TEST_F(HiddenProgram, LooksInProgramFolderThenCurrentFolderThenPath) {
  Script(search / "tool.exe", "path");
  EXPECT_EQ(FindProgram("tool.exe"), search / "tool.exe");
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(ReadFile(record / "out"), "path\n");

  Script(current / "tool.exe", "current");
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(ReadFile(record / "out"), "current\n");

  Script(program / "prog dir/tool.exe", "prog");
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(ReadFile(record / "out"), "prog\n");

  // A file that cannot be run does not count.
  ::chmod((program / "prog dir/tool.exe").c_str(), 0644);
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(ReadFile(record / "out"), "current\n");
}

TEST_F(HiddenProgram, ReportsExitCodesAndProgramsThatCannotStart) {
  Script(search / "fails.exe", "f", 3);
  ProgramResult r = RunHiddenAndWait("fails.exe");
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exit_code, 3);

  r = RunHiddenAndWait("missing.exe \"x\"");
  EXPECT_FALSE(r.started);
  r = RunHiddenAndWait("");
  EXPECT_FALSE(r.started);

  // Executable but not a program the system can start.
  FILE* f = std::fopen((search / "junk.exe").c_str(), "w");
  std::fputs("\x7f" "ELF junk", f);
  std::fclose(f);
  ::chmod((search / "junk.exe").c_str(), 0755);
  r = RunHiddenAndWait("junk.exe");
  EXPECT_FALSE(r.started);
}

TEST_F(HiddenProgram, KeepsProcessingMessagesWhileItWaits) {
  const std::string path = search / "slow.exe";
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("#!/bin/sh\nsleep 0.3\n", f);
  std::fclose(f);
  ::chmod(path.c_str(), 0755);
  int rounds = 0;
  Application().SetProcessMessages([&] { ++rounds; });
  EXPECT_TRUE(RunHiddenAndWait("slow.exe").started);
  EXPECT_GE(rounds, 2);
}

TEST_F(HiddenProgram, WaitsForWhicheverOfSeveralEndsFirst) {
  // gate.exe waits for the file its argument names, then ends with code 4.
  FILE* f = std::fopen((search / "gate.exe").c_str(), "w");
  std::fputs("#!/bin/sh\ni=0\nwhile [ ! -e \"$1\" ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done\nexit 4\n", f);
  std::fclose(f);
  ::chmod((search / "gate.exe").c_str(), 0755);
  platform::HiddenProgram first, second;
  ASSERT_TRUE(first.Start("gate.exe \"" + (record / "one") + "\""));
  ASSERT_TRUE(second.Start("gate.exe \"" + (record / "two") + "\""));
  EXPECT_FALSE(second.Start("gate.exe"));  // one program per handle
  int rounds = 0;
  Application().SetProcessMessages([&] {
    if (++rounds == 3) std::fclose(std::fopen((record / "two").c_str(), "w"));
  });
  platform::HiddenProgram* const both[] = {&first, &second};
  EXPECT_TRUE(WaitForAnyEnd(both));
  EXPECT_TRUE(first.Running());
  EXPECT_FALSE(second.Running());
  EXPECT_EQ(second.ExitCode(), 4);
  EXPECT_FALSE(first.HasEnded());

  first.Kill();
  EXPECT_FALSE(first.Running());
  EXPECT_EQ(first.ExitCode(), 128 + 9);
  EXPECT_FALSE(WaitForAnyEnd(both));  // none runs: no wait
}

TEST_F(HiddenProgram, AKillOrTheHandleGoingEndsTheProgramAndWhatItStarted) {
  FILE* f = std::fopen((search / "tree.exe").c_str(), "w");
  std::fprintf(f, "#!/bin/sh\necho $$ >> '%s'\nsleep 30 &\necho $! >> '%s'\nwait\n", (record / "pids").c_str(),
               (record / "pids").c_str());
  std::fclose(f);
  ::chmod((search / "tree.exe").c_str(), 0755);
  auto wait_for_two_pids = [&] {  // the program's and its child's (5 s at most)
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(record / "pids");
      int a = 0, b = 0;
      if (in >> a >> b) return;
      ::usleep(10 * 1000);
    }
  };
  {
    platform::HiddenProgram killed;
    ASSERT_TRUE(killed.Start("tree.exe"));
    wait_for_two_pids();
    killed.Kill();
    EXPECT_EQ(testing::LiveProcesses(record / "pids"), std::vector<int>{});
  }
  std::remove((record / "pids").c_str());
  {
    platform::HiddenProgram dropped;
    ASSERT_TRUE(dropped.Start("tree.exe"));
    wait_for_two_pids();
  }
  EXPECT_EQ(testing::LiveProcesses(record / "pids"), std::vector<int>{});
}

// A program that ends and leaves a child of its own running: the child
// goes when the end is seen, and holds no file of the run any longer.
TEST_F(HiddenProgram, WhatAProgramLeavesRunningEndsWithIt) {
  FILE* f = std::fopen((search / "leaves.exe").c_str(), "w");
  std::fprintf(f, "#!/bin/sh\nsleep 30 &\necho $! > '%s'\nexit 0\n", (record / "pids").c_str());
  std::fclose(f);
  ::chmod((search / "leaves.exe").c_str(), 0755);
  platform::HiddenProgram program;
  ASSERT_TRUE(program.Start("leaves.exe"));
  platform::HiddenProgram* const one[] = {&program};
  while (program.Running()) WaitForAnyEnd(one);
  EXPECT_EQ(program.ExitCode(), 0);
  EXPECT_EQ(testing::LiveProcesses(record / "pids"), std::vector<int>{});
}

}  // namespace
}  // namespace platform
