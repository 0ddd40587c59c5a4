// The file calls on Windows: the read-only attribute, Windows error codes
// and texts, the backslash, UTF-8 paths reaching the W calls.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_io/sys_error.h"
#include "platform/file_io/tests/whole_versions.h"
#include "platform/file_io/whole_file.h"
#include "platform/testing/error_codes.h"
#include "platform/testing/file_holder.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/cp1251.h"
#include "platform/testing/program_folder_override.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {
using testing::kAccessDenied;
using testing::kFileNotFound;
using testing::kFolderNotFound;
using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

TEST(ReadOnlyRule, TheReadOnlyAttributeRefusesWriting) {
  TempFolder dir;
  dir.Write("a.txt", "x");
  EXPECT_FALSE(IsReadOnly(dir / "a.txt"));
  EXPECT_FALSE(IsReadOnly(dir / "missing"));
  EXPECT_EQ(CheckReplaceable(dir / "a.txt"), 0);
  EXPECT_EQ(CheckReplaceable(dir / "new.txt"), 0);
  EXPECT_EQ(CheckReplaceable(dir / "missing\\new.txt"), kFolderNotFound);
  EXPECT_EQ(CheckReplaceable(dir.Path()), kAccessDenied);  // a folder is no file to write

  SetReadOnly(dir / "a.txt", true);
  EXPECT_TRUE(IsReadOnly(dir / "a.txt"));
  EXPECT_EQ(CheckReplaceable(dir / "a.txt"), kAccessDenied);
}

TEST(FollowLinks, APlainFileOrAMissingOneIsItsOwnTarget) {
  TempFolder dir;
  dir.Write("a.txt", "x");
  std::string target;
  EXPECT_EQ(FollowLinks(dir / "a.txt", target), 0);
  EXPECT_EQ(target, dir / "a.txt");
  EXPECT_EQ(FollowLinks(dir / "new.txt", target), 0);
  EXPECT_EQ(target, dir / "new.txt");
}

// A program path that cannot be read is reported as such, never turned into
// the current folder.
TEST(ProgramFolder, AnUnreadableProgramPathIsAFailureNotTheCurrentFolder) {
  TempFolder dir;
  SetProgramLinkForTesting(dir / "no such program.exe");
  EXPECT_EQ(FindProgramFolder(), std::nullopt);
  const std::string cause = "Cannot find the program folder: " + SysErrorMessage(kFileNotFound);
  try {
    ProgramFolder();
    ADD_FAILURE() << "no error raised";
  } catch (const EProgramFolderError& e) {
    EXPECT_EQ(e.Message(), cause);
  }
  ::testing::internal::CaptureStderr();
  std::string told;  // for a program whose error output nobody sees
  EXPECT_FALSE(CheckProgramFolderAtStart("Taskgen", [&](const std::string& text) { told = text; }));
  EXPECT_EQ(told, cause + ".\nIts settings and files live next to the program; without that "
                       "folder it does not start.");
  // The error output is UTF-8, the system's text of the cause (Russian on
  // a Russian Windows) included.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Taskgen: " + Cp1251ToUtf8(cause) + ".\n"
            "Its settings and files live next to the program; without that folder it does not "
            "start.\n");

  dir.Write("taskgen.exe", "");
  SetProgramLinkForTesting(dir / "taskgen.exe");
  EXPECT_EQ(FindProgramFolder(), dir.Path());
  SetProgramLinkForTesting("");
  EXPECT_TRUE(FindProgramFolder().has_value());
}

// A save while another program holds the file open for reading, in each
// way of sharing it. A holder that lets go within moments is waited for;
// one that holds on gets the system's reason, and the old file stays whole
// with no temporary file beside it.
TEST(ReplaceFileWhole, WaitsForAHolderThatLetsGoAndOtherwiseKeepsTheOldFile) {
  const struct {
    const char* name;
    unsigned long share;
  } kShares[] = {{"no sharing", 0},
                 {"read", testing::kShareRead},
                 {"read and write", testing::kShareRead | testing::kShareWrite},
                 {"read, write and delete", testing::kShareRead | testing::kShareWrite | testing::kShareDelete}};
  for (const auto& share : kShares) {
    TempFolder dir;
    dir.Write("s.ini", "old");
    {
      testing::FileHolder holder(dir / "s.ini", share.share, 300);
      EXPECT_EQ(ReplaceFileWhole(dir / "s.ini", "new"), 0) << share.name;
    }
    EXPECT_EQ(ReadFile(dir / "s.ini"), "new") << share.name;

    int err = 0;
    {
      testing::FileHolder holder(dir / "s.ini", share.share, -1);
      err = ReplaceFileWhole(dir / "s.ini", "lost");
    }
    if (err == 0 && (share.share & testing::kShareDelete) != 0) {
      // Windows itself lets a holder that shares deletion see the file
      // replaced (Wine refuses); either way the file is whole.
      EXPECT_EQ(ReadFile(dir / "s.ini"), "lost");
      continue;
    }
    EXPECT_TRUE(err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION) << share.name << ": " << err;
    EXPECT_EQ(ReadFile(dir / "s.ini"), "new") << share.name;
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(std::filesystem::u8path(dir.Path()))) ++files;
    EXPECT_EQ(files, 1u) << share.name;
  }
}

// The writer program of the several-writers test in the build tree, which
// Wine shows as drive Z:.
std::wstring ReplaceLoopProgram() {
  std::wstring exe = L"Z:" + Utf8ToUtf16(REPLACE_LOOP_EXE);
  for (wchar_t& c : exe)
    if (c == L'/') c = L'\\';
  return exe;
}

// Several programs writing one file at once (two windows saving one quest,
// two starts rewriting one settings file): every write succeeds, also while
// the others' files wait for their rename, and a reader meanwhile always
// finds one whole version. Real processes.
TEST(ReplaceFileWhole, SeveralProcessesWritingOneFileAllSucceedAndItStaysWhole) {
  TempFolder dir;
  const std::string target = dir / "s.ini";
  dir.Write("s.ini", testing::WholeVersion('o', 0));
  const std::wstring program = ReplaceLoopProgram();
  std::vector<HANDLE> writers;
  for (const wchar_t* letter : {L"a", L"b", L"c"}) {
    std::wstring line = L"replace_loop.exe \"" + Utf8ToUtf16(target) + L"\" " + letter + L" 50";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                 nullptr, &startup, &info));
    ::CloseHandle(info.hThread);
    writers.push_back(info.hProcess);
  }
  size_t reads = 0, torn = 0, unreadable = 0;
  while (::WaitForMultipleObjects(static_cast<DWORD>(writers.size()), writers.data(), TRUE, 0) == WAIT_TIMEOUT) {
    std::string content;
    // A reader may meet the moment of a rename (Windows tells it "access
    // denied" then); what it reads is whole.
    if (ReadWholeFile(target, content) != 0) {
      ++unreadable;
      continue;
    }
    ++reads;
    if (!testing::IsWholeVersion(content)) ++torn;
  }
  for (const HANDLE writer : writers) {
    DWORD code = 0;
    ::GetExitCodeProcess(writer, &code);
    EXPECT_EQ(code, 0u) << "failed writes of one writer";
    ::CloseHandle(writer);
  }
  EXPECT_EQ(torn, 0u) << "of " << reads << " reads (" << unreadable << " met a rename)";
  EXPECT_TRUE(testing::IsWholeVersion(ReadFile(target)));
  size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(std::filesystem::u8path(dir.Path()))) ++files;
  EXPECT_EQ(files, 1u);
}

TEST(SysErrorMessage, IsTheSystemsTextWithoutLineBreakOrFullStop) {
  for (int code : {kFileNotFound, kFolderNotFound, kAccessDenied, testing::kDiskFull}) {
    const std::string text = SysErrorMessage(code);
    ASSERT_FALSE(text.empty()) << code;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_NE(text.back(), '.') << text;
    EXPECT_NE(text.back(), ' ') << text;
  }
}

TEST(ExtractFilePath, CutsAtEitherSlashOrTheDrive) {
  EXPECT_EQ(ExtractFilePath("C:\\a\\b\\c.txt"), "C:\\a\\b\\");
  EXPECT_EQ(ExtractFilePath("C:\\a/b.txt"), "C:\\a/");
  EXPECT_EQ(ExtractFilePath("C:c.txt"), "C:");
  EXPECT_EQ(ExtractFilePath("c.txt"), "");
}

}  // namespace
}  // namespace platform
