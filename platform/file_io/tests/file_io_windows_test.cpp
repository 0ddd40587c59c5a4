// The file calls on Windows: the read-only attribute, Windows error codes
// and texts, the backslash, UTF-8 paths reaching the W calls.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_io/sys_error.h"
#include "platform/file_io/whole_file.h"
#include "platform/testing/error_codes.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {
using testing::kAccessDenied;
using testing::kFileNotFound;
using testing::kFolderNotFound;
using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(Utf8ToUtf16(folder))) ++n;
  return n;
}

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

TEST(ReplaceFileWhole, ReplacesContentAndLeavesNoTemporaryFile) {
  TempFolder dir;
  dir.Write("s.ini", "old");
  ASSERT_EQ(ReplaceFileWhole(dir / "s.ini", "new\r\n"), 0);
  EXPECT_EQ(ReadFile(dir / "s.ini"), "new\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
  ASSERT_EQ(ReplaceFileWhole(dir / "fresh.ini", ""), 0);
  EXPECT_TRUE(FileExists(dir / "fresh.ini"));
}

TEST(ReplaceFileWhole, FailureLeavesTheOldFileAsItWas) {
  TempFolder dir;
  dir.Write("s.ini", "keep me");
  SetReadOnly(dir / "s.ini", true);
  EXPECT_EQ(ReplaceFileWhole(dir / "s.ini", "lost"), kAccessDenied);
  SetReadOnly(dir / "s.ini", false);
  EXPECT_EQ(ReadFile(dir / "s.ini"), "keep me");
  EXPECT_EQ(ReplaceFileWhole(dir / "gone\\s.ini", "x"), kFolderNotFound);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(ReplaceFileWhole, PathsOutsideTheCodePageReachTheSystem) {
  TempFolder dir;
  for (const char* name : {"José.ini", "日本.ini", "Сталкер с пробелом.ini"}) {
    ASSERT_EQ(ReplaceFileWhole(dir / name, name), 0) << name;
    EXPECT_TRUE(FileExists(dir / name)) << name;
    std::string content;
    ASSERT_EQ(ReadWholeFile(dir / name, content), 0) << name;
    EXPECT_EQ(content, name);
  }
  EXPECT_EQ(EntriesIn(dir.Path()), 3u);
}

TEST(ReplaceFileWhole, AFullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
  testing::SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no small disk lent to this run";
  const std::string old_text(8192, 'o');
  ASSERT_EQ(ReplaceFileWhole(disk / "s.ini", old_text), 0);
  disk.Fill();
  EXPECT_EQ(ReplaceFileWhole(disk / "s.ini", std::string(20000, 'n')), testing::kDiskFull);
  EXPECT_EQ(ReadFile(disk / "s.ini"), old_text);
  EXPECT_EQ(EntriesIn(disk.Path()), 2u);  // the file and the filler
}

TEST(ReadWholeFile, ReadsBytesOrReportsTheCause) {
  TempFolder dir;
  dir.Write("b", std::string("a\0b\r\n", 5));
  std::string content;
  ASSERT_EQ(ReadWholeFile(dir / "b", content), 0);
  EXPECT_EQ(content, std::string("a\0b\r\n", 5));
  EXPECT_EQ(ReadWholeFile(dir / "none", content), kFileNotFound);
  EXPECT_EQ(ReadWholeFile(dir.Path(), content), kAccessDenied);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWithItsSeparator) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(DirectoryExists(folder));
  SetProgramFolderForTesting("C:\\x\\");
  EXPECT_EQ(ProgramFolder(), "C:\\x\\");
  SetProgramFolderForTesting("");
  EXPECT_EQ(ProgramFolder(), folder);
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
  EXPECT_FALSE(CheckProgramFolderAtStart("Taskgen"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Taskgen: " + cause + ".\n"
            "Its settings and files live next to the program; without that folder it does not "
            "start.\n");

  dir.Write("taskgen.exe", "");
  SetProgramLinkForTesting(dir / "taskgen.exe");
  EXPECT_EQ(FindProgramFolder(), dir.Path());
  SetProgramLinkForTesting("");
  EXPECT_TRUE(FindProgramFolder().has_value());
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
