#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_io/sys_error.h"
#include "platform/file_io/whole_file.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {
using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(ReadOnlyRule, AFileOrFolderWithoutWriteBitsRefusesWritingEvenForRoot) {
  TempFolder dir;
  dir.Write("a.txt", "x");
  EXPECT_EQ(CheckWritable(dir / "a.txt"), 0);
  EXPECT_EQ(CheckWritable(dir / "new.txt"), 0);
  EXPECT_EQ(CheckWritable(dir / "missing/new.txt"), ENOENT);

  SetReadOnly(dir / "a.txt", true);
  EXPECT_EQ(CheckWritable(dir / "a.txt"), EACCES);
  EXPECT_EQ(CheckReplaceable(dir / "a.txt"), EACCES);

  SetReadOnly(dir / "a.txt", false);
  SetReadOnly(dir.Path(), true);
  EXPECT_EQ(CheckWritable(dir / "a.txt"), 0);  // rewriting in place needs no folder right
  EXPECT_EQ(CheckWritable(dir / "new.txt"), EACCES);
  EXPECT_EQ(CheckReplaceable(dir / "a.txt"), EACCES);
}

TEST(ReplaceFileWhole, ReplacesContentKeepsModeAndLeavesNoTemporaryFile) {
  TempFolder dir;
  dir.Write("s.ini", "old");
  ::chmod((dir / "s.ini").c_str(), 0640);
  ASSERT_EQ(ReplaceFileWhole(dir / "s.ini", "new\r\n"), 0);
  EXPECT_EQ(ReadFile(dir / "s.ini"), "new\r\n");
  struct stat st {};
  ::stat((dir / "s.ini").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);

  ASSERT_EQ(ReplaceFileWhole(dir / "fresh.ini", ""), 0);
  EXPECT_TRUE(FileExists(dir / "fresh.ini"));
}

TEST(ReplaceFileWhole, FailureLeavesTheOldFileAsItWas) {
  TempFolder dir;
  dir.Write("s.ini", "keep me");
  SetReadOnly(dir / "s.ini", true);
  EXPECT_EQ(ReplaceFileWhole(dir / "s.ini", "lost"), EACCES);
  SetReadOnly(dir / "s.ini", false);
  SetReadOnly(dir.Path(), true);
  EXPECT_EQ(ReplaceFileWhole(dir / "s.ini", "lost"), EACCES);
  SetReadOnly(dir.Path(), false);
  EXPECT_EQ(ReadFile(dir / "s.ini"), "keep me");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
  EXPECT_EQ(ReplaceFileWhole(dir / "gone/s.ini", "x"), ENOENT);
}

TEST(ReadWholeFile, ReadsBytesOrReportsTheCause) {
  TempFolder dir;
  dir.Write("b", std::string("a\0b\r\n", 5));
  std::string content;
  ASSERT_EQ(ReadWholeFile(dir / "b", content), 0);
  EXPECT_EQ(content, std::string("a\0b\r\n", 5));
  EXPECT_EQ(ReadWholeFile(dir / "none", content), ENOENT);
  EXPECT_EQ(ReadWholeFile(dir.Path(), content), EISDIR);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWithItsSeparator) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(DirectoryExists(folder));
  SetProgramFolderForTesting("/tmp/x/");
  EXPECT_EQ(ProgramFolder(), "/tmp/x/");
  SetProgramFolderForTesting("");
  EXPECT_EQ(ProgramFolder(), folder);
}

TEST(SysErrorMessage, HasNoTrailingFullStop) {
  EXPECT_EQ(SysErrorMessage(ENOENT), "No such file or directory");
  EXPECT_EQ(ExtractFilePath("/a/b/c.txt"), "/a/b/");
  EXPECT_EQ(ExtractFilePath("c.txt"), "");
}

}  // namespace
}  // namespace platform
