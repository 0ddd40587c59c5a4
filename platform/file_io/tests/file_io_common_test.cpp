// The file calls as every system gives them: whole-file writes and reads,
// their failures with the system's cause, a full disk, names outside the
// code page, and the program folder with the system's separator. The
// system-only cases stand in file_io_test_posix.cpp and
// file_io_test_windows.cpp.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_io/file_access.h"
#include "platform/file_io/path_delim.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_io/whole_file.h"
#include "platform/testing/error_codes.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {
using testing::kAccessDenied;
using testing::kDiskFull;
using testing::kFileNotFound;
using testing::kFolderNotFound;
using testing::kIsAFolder;
using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

// The entries of a folder given as a UTF-8 path.
size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  const std::filesystem::path path(reinterpret_cast<const char8_t*>(folder.c_str()));
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(path)) ++n;
  return n;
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
  EXPECT_EQ(ReplaceFileWhole(dir / (std::string("gone") + kPathDelim + "s.ini"), "x"), kFolderNotFound);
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
  if (!disk.Mounted()) GTEST_SKIP() << "no small disk for this run (it needs root, or the lent drive under Wine)";
  const std::string old_text(8192, 'o');
  ASSERT_EQ(ReplaceFileWhole(disk / "s.ini", old_text), 0);
  disk.Fill();
  EXPECT_EQ(ReplaceFileWhole(disk / "s.ini", std::string(20000, 'n')), kDiskFull);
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
  EXPECT_EQ(ReadWholeFile(dir.Path(), content), kIsAFolder);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWithItsSeparator) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), kPathDelim);
  EXPECT_TRUE(DirectoryExists(folder));
  TempFolder other;
  SetProgramFolderForTesting(other.Path());
  EXPECT_EQ(ProgramFolder(), other.Path());
  SetProgramFolderForTesting("");
  EXPECT_EQ(ProgramFolder(), folder);
}

}  // namespace
}  // namespace platform
