// Outside programs on Windows, with a small recording program copied where
// each case needs it.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "platform/process/command_line.h"
#include "platform/process/hidden_program.h"
#include "platform/process/processors.h"
#include "platform/process/program_search.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/utf16_windows.h"
#include "platform/testing/program_folder_override.h"
#include "platform/testing/application_reset.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// A program built beside this test.
std::wstring Beside(const wchar_t* name) {
  wchar_t buffer[MAX_PATH * 4];
  std::wstring self(buffer, ::GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4));
  return self.substr(0, self.find_last_of(L'\\') + 1) + name;
}
std::wstring RecordingProgram() { return Beside(L"platform_recording_program.exe"); }

std::wstring Env(const wchar_t* name) {
  wchar_t buffer[32768];
  const DWORD n = ::GetEnvironmentVariableW(name, buffer, 32768);
  return n > 0 && n < 32768 ? std::wstring(buffer, n) : std::wstring();
}

// Line by line, what the recording program wrote.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Folders standing in for the program folder, the current folder and a
// folder on the search path (names with a blank, Cyrillic letters and
// letters outside 1251).
class HiddenProgramOnWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    program.MakeDir("prog dir Ж José 日本");
    folder = program / "prog dir Ж José 日本\\";
    SetProgramFolderForTesting(folder);
    wchar_t cwd[MAX_PATH * 4];
    old_cwd_.assign(cwd, ::GetCurrentDirectoryW(MAX_PATH * 4, cwd));
    ASSERT_TRUE(::SetCurrentDirectoryW(Utf8ToUtf16(current.Path()).c_str()));
    old_path_ = Env(L"PATH");
    ::SetEnvironmentVariableW(L"PATH", (Utf8ToUtf16(search.Path()) + L";" + old_path_).c_str());
    ::SetEnvironmentVariableW(L"RECORD_TO", Utf8ToUtf16(record / "out").c_str());
    testing::ResetApplication();
  }
  void TearDown() override {
    SetProgramFolderForTesting("");
    ::SetCurrentDirectoryW(old_cwd_.c_str());
    ::SetEnvironmentVariableW(L"PATH", old_path_.c_str());
    for (const wchar_t* name : {L"RECORD_TO", L"EXIT_CODE", L"SLEEP_MS", L"CHILD_PIDS"}) {
      ::SetEnvironmentVariableW(name, nullptr);
    }
    testing::ResetApplication();
  }
  void Place(const std::string& path) {
    ASSERT_TRUE(::CopyFileW(RecordingProgram().c_str(), Utf8ToUtf16(path).c_str(), FALSE)) << path;
  }
  std::vector<std::string> Record() {
    std::vector<std::string> lines = Lines(ReadFile(record / "out"));
    ::DeleteFileW(Utf8ToUtf16(record / "out").c_str());
    return lines;
  }
  std::string Ran() {  // the path of the copy that ran
    for (const std::string& line : Record()) {
      if (line.rfind("exe: ", 0) == 0) return line.substr(5);
    }
    return "none";
  }

  TempFolder program, current, search, record;
  std::string folder;
  std::wstring old_cwd_, old_path_;
};

// The program gets the command line exactly as built, and the runtime's
// split of it gives back every quoted path whole.
TEST_F(HiddenProgramOnWindows, GetsTheCommandLineAsBuiltHiddenInTheCurrentFolder) {
  Place(folder + "tool.exe");
  const std::string mp3 = program / "a b\\трек José 日本.mp3";
  const std::string line = "tool.exe --mp3input --decode " + QuoteArgument(mp3) + " " +
                           QuoteArgument(folder + "guitar_1.wav") + "  " + QuoteArgument("C:\\x y\\z");
  EXPECT_EQ(line.find('\\' + std::string("\"")), std::string::npos);  // nothing escaped in a path
  const ProgramResult r = RunHiddenAndWait(line);
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exit_code, 0);
  const std::vector<std::string> expected = {
      "line: " + line,
      "exe: " + folder + "tool.exe",
      "cwd: " + current.Path().substr(0, current.Path().size() - 1),
      "show: 1 0",  // STARTF_USESHOWWINDOW, SW_HIDE
      "arg: --mp3input",
      "arg: --decode",
      "arg: " + mp3,
      "arg: " + folder + "guitar_1.wav",
      "arg: C:\\x y\\z",
  };
  EXPECT_EQ(Record(), expected);
}

TEST_F(HiddenProgramOnWindows, LooksInProgramFolderThenCurrentFolderThenSystemThenPath) {
  Place(search / "tool.exe");
  EXPECT_EQ(FindProgram("tool.exe"), search / "tool.exe");
  EXPECT_EQ(FindProgram("tool"), search / "tool.exe");  // ".exe" added as the system does
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(Ran(), search / "tool.exe");

  Place(current / "tool.exe");
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(Ran(), current / "tool.exe");

  Place(folder + "tool.exe");
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(Ran(), folder + "tool.exe");

  // A system program comes before the search path, after the current folder.
  Place(search / "cmd.exe");
  wchar_t system[MAX_PATH];
  const UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
  EXPECT_EQ(Utf8ToUtf16(FindProgram("cmd.exe")), std::wstring(system, n) + L"\\cmd.exe");
  Place(current / "cmd.exe");
  EXPECT_EQ(FindProgram("cmd.exe"), current / "cmd.exe");

  // A folder of that name does not count.
  EXPECT_TRUE(::DeleteFileW(Utf8ToUtf16(folder + "tool.exe").c_str()));
  program.MakeDir("prog dir Ж José 日本\\tool.exe");
  RunHiddenAndWait("tool.exe");
  EXPECT_EQ(Ran(), current / "tool.exe");
}

TEST_F(HiddenProgramOnWindows, ReportsExitCodesAndProgramsThatCannotStart) {
  Place(search / "fails.exe");
  ::SetEnvironmentVariableW(L"EXIT_CODE", L"3");
  ProgramResult r = RunHiddenAndWait("fails.exe");  // the environment is the caller's
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exit_code, 3);

  EXPECT_FALSE(RunHiddenAndWait("missing.exe \"x\"").started);
  EXPECT_FALSE(RunHiddenAndWait("").started);
  search.Write("junk.exe", "MZ junk");  // a file, but not a program
  EXPECT_FALSE(RunHiddenAndWait("junk.exe").started);
}

TEST_F(HiddenProgramOnWindows, WaitsForSeveralAndKeepsProcessingMessages) {
  Place(folder + "tool.exe");
  // The slow one ends when the test says so, however long the quick one
  // takes on a busy machine.
  const std::string go = folder + "go";
  ::SetEnvironmentVariableW(L"WAIT_FOR_FILE", Utf8ToUtf16(go).c_str());
  ::SetEnvironmentVariableW(L"RECORD_TO", nullptr);
  HiddenProgram slow;
  ASSERT_TRUE(slow.Start("tool.exe"));
  ::SetEnvironmentVariableW(L"WAIT_FOR_FILE", nullptr);
  HiddenProgram quick;
  ASSERT_TRUE(quick.Start("tool.exe"));
  int rounds = 0;
  Application().SetProcessMessages([&] {
    ++rounds;
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  });
  HiddenProgram* const both[] = {&slow, &quick};
  EXPECT_TRUE(WaitForAnyEnd(both));
  EXPECT_FALSE(quick.Running());
  EXPECT_TRUE(slow.Running());
  // A message posted to this thread wakes the wait, which handles it.
  ::PostThreadMessageW(::GetCurrentThreadId(), WM_USER, 0, 0);
  const int before = rounds;
  ::CloseHandle(::CreateFileW(Utf8ToUtf16(go).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  EXPECT_TRUE(WaitForAnyEnd(both));
  EXPECT_FALSE(slow.Running());
  EXPECT_GT(rounds, before);
  EXPECT_FALSE(WaitForAnyEnd(both));  // none runs
  EXPECT_GE(ProcessorCount(), 1);
}

// Killing a program, or dropping it, ends what it started too.
TEST_F(HiddenProgramOnWindows, KillEndsTheProgramWithItsChildren) {
  Place(folder + "tool.exe");
  for (bool kill : {true, false}) {
    const std::string pids = record / ("pids" + std::to_string(kill));
    ::SetEnvironmentVariableW(L"CHILD_PIDS", Utf8ToUtf16(pids).c_str());
    std::vector<std::string> lines;
    {
      HiddenProgram lingering;
      ASSERT_TRUE(lingering.Start("tool.exe"));
      for (int i = 0; i < 500 && (lines = Lines(ReadFile(pids))).size() < 2; ++i) ::Sleep(10);
      ASSERT_EQ(lines.size(), 2u);
      if (kill) {
        lingering.Kill();
        EXPECT_FALSE(lingering.Running());
      }
    }
    for (const std::string& pid : lines) {
      HANDLE h = ::OpenProcess(SYNCHRONIZE, FALSE, std::stoul(pid));
      if (h == nullptr) continue;  // gone already
      EXPECT_EQ(::WaitForSingleObject(h, 5000), WAIT_OBJECT_0) << pid << (kill ? " killed" : " dropped");
      ::CloseHandle(h);
    }
  }
}

// A program that dies without a word (killed, crashed) takes what it
// started with it: the system closes its job.
TEST_F(HiddenProgramOnWindows, WhatAProgramStartedEndsWhenItDies) {
  Place(folder + "tool.exe");
  const std::string pids = record / "pids";
  ::SetEnvironmentVariableW(L"CHILD_PIDS", Utf8ToUtf16(pids).c_str());
  // The launcher's folder is not the program folder: it finds tool.exe on
  // the search path.
  ::SetEnvironmentVariableW(L"PATH", (Utf8ToUtf16(folder) + L";" + old_path_).c_str());
  std::wstring line = L"\"" + Beside(L"platform_launching_program.exe") + L"\" tool.exe";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION launcher{};
  ASSERT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                               &startup, &launcher));
  std::vector<std::string> lines;
  for (int i = 0; i < 500 && (lines = Lines(ReadFile(pids))).size() < 2; ++i) ::Sleep(10);
  ASSERT_EQ(lines.size(), 2u);
  ::TerminateProcess(launcher.hProcess, 9);
  ::WaitForSingleObject(launcher.hProcess, 5000);
  ::CloseHandle(launcher.hThread);
  ::CloseHandle(launcher.hProcess);
  for (const std::string& pid : lines) {
    HANDLE h = ::OpenProcess(SYNCHRONIZE, FALSE, std::stoul(pid));
    if (h == nullptr) continue;  // gone already
    EXPECT_EQ(::WaitForSingleObject(h, 5000), WAIT_OBJECT_0) << pid;
    ::CloseHandle(h);
  }
}

}  // namespace
}  // namespace platform
