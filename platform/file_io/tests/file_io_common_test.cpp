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
#include "platform/file_io/replacement_file.h"
#include "platform/file_io/temp_name.h"
#include "platform/file_io/tests/folder_entries.h"
#include "platform/file_io/whole_file.h"
#include "platform/testing/error_codes.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/program_folder_override.h"
#include "platform/testing/user_lookalikes.h"

namespace platform {
namespace {
using testing::kAccessDenied;
using testing::EntriesIn;
using testing::kDiskFull;
using testing::kFileNotFound;
using testing::kFolderNotFound;
using testing::kIsAFolder;
using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;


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

// Every name the file system allows, up to its 255 bytes, can be written:
// the temporary name beside it stays short.
TEST(ReplaceFileWhole, NamesOfUpTo255BytesCanBeWritten) {
  TempFolder dir;
  for (size_t length = 247; length <= 255; ++length) {
    const std::string name = std::string(length - 4, 'n') + ".qti";
    ASSERT_EQ(ReplaceFileWhole(dir / name, "first"), 0) << length;
    ASSERT_EQ(ReplaceFileWhole(dir / name, "second"), 0) << length;
    EXPECT_EQ(ReadFile(dir / name), "second") << length;
  }
  EXPECT_EQ(EntriesIn(dir.Path()), 9u);
}

// Only exactly the form our writers make counts as ours, for that file
// name alone: the names of earlier versions, user's names after our stem,
// other digits, capitals, a wrong check and another file's name do not.
TEST(TempName, OnlyExactlyOurFormForThatFileCountsAsOurs) {
  const std::string name = "guitar_1.ogg";
  const std::string stem = TempNameStem(name);
  EXPECT_EQ(stem.size(), 19u);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsTempNameFor(NewTempName(name), name));
  const std::string ours = TempNameFor(name, 0x0badf00d);
  EXPECT_TRUE(IsTempNameFor(ours, name));
  std::string capital = ours;
  capital[stem.size() + 2] = 'D';
  std::string wrong_check = ours;
  wrong_check.back() = wrong_check.back() == 'f' ? 'e' : 'f';
  const std::string not_ours[] = {
      ".~guitar_1.ogg.Backup", ".~guitar_1.ogg.Ab3xYz", ".~guitar_1.ogg.1.0", ".~guitar_1.ogg.4000000000.17",
      stem + "Ab3xYz", stem + "backup", stem + "202405", stem + "2024.05", stem + "1.0", stem + "0badf00d",
      stem, ours.substr(0, ours.size() - 1), ours + "0", ours + ".bak", capital, wrong_check,
      TempNameFor("guitar_2.ogg", 0x0badf00d), "x" + ours};
  for (const std::string& entry : not_ours) EXPECT_FALSE(IsTempNameFor(entry, name)) << entry;
}

// A temporary file of ours that a crashed run left beside a file goes when
// that file is next written; every file of the user's named like one
// stays byte for byte, write after write.
TEST(ReplaceFileWhole, ALeftoverOfOursGoesAndTheUsersLookalikesStay) {
  TempFolder dir;
  const std::string left[] = {TempNameFor("guitar_1.ogg", 1), TempNameFor("guitar_1.ogg", 0xffffffff),
                              NewTempName("guitar_1.ogg")};
  for (const std::string& name : left) dir.Write(name, "half a track");
  testing::UserLookalikes lookalikes(dir / "guitar_1.ogg");
  for (const char* write : {"first", "second"}) {
    ASSERT_EQ(ReplaceFileWhole(dir / "guitar_1.ogg", write), 0);
    EXPECT_EQ(ReadFile(dir / "guitar_1.ogg"), write);
    lookalikes.ExpectIntact(std::string("the ") + write + " write");
  }
  for (const std::string& name : left) EXPECT_FALSE(FileExists(dir / name)) << name;
}

// The temporary file of a write still under way is not a leftover.
TEST(ReplacementFile, ASecondWriterOfTheSameNameLeavesTheFirstOnesFile) {
  TempFolder dir;
  ReplacementFile first, second;
  ASSERT_EQ(first.Open(dir / "s.ini"), 0);
  ASSERT_EQ(second.Open(dir / "s.ini"), 0);
  ASSERT_EQ(first.Write("one", 3), 0);
  EXPECT_EQ(first.Commit(), 0);
  ASSERT_EQ(second.Write("two", 3), 0);
  EXPECT_EQ(second.Commit(), 0);
  EXPECT_EQ(ReadFile(dir / "s.ini"), "two");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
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
