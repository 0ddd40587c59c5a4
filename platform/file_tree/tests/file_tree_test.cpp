#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <ctime>
#include <functional>
#include <optional>

#include "platform/errors/errors.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/sys_error.h"
#include "platform/file_tree/copy_file_with_date.h"
#include "platform/file_tree/dos_time.h"
#include "platform/file_tree/file_ops.h"
#include "platform/testing/small_disk.h"
#ifdef _WIN32
#include "platform/testing/file_holder.h"
#endif
#include "platform/testing/error_codes.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

std::time_t LocalTime(int year, int mon, int day, int h, int m, int s) {
  std::tm tm {};
  tm.tm_year = year - 1900;
  tm.tm_mon = mon - 1;
  tm.tm_mday = day;
  tm.tm_hour = h;
  tm.tm_min = m;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// The last-write date of a file, in whole seconds (the test paths are ASCII).
void SetMtime(const std::string& path, std::time_t t) {
  namespace fs = std::filesystem;
  const auto when = fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(t));
  std::error_code ec;
  fs::last_write_time(path, when, ec);
  ASSERT_FALSE(ec) << ec.message();
}

std::time_t Mtime(const std::string& path) {
  namespace fs = std::filesystem;
  const auto when = fs::file_time_type::clock::to_sys(fs::last_write_time(path));
  return std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(when));
}

TEST(DosTime, RoundsOddSecondsDownAndKeepsItsYears) {
  struct Case {
    std::time_t in;
    std::optional<std::time_t> out;
  } cases[] = {
      {LocalTime(2020, 5, 1, 10, 0, 5), LocalTime(2020, 5, 1, 10, 0, 4)},
      {LocalTime(2020, 5, 1, 10, 0, 4), LocalTime(2020, 5, 1, 10, 0, 4)},
      {LocalTime(1980, 1, 1, 0, 0, 1), LocalTime(1980, 1, 1, 0, 0, 0)},
      {LocalTime(2107, 12, 31, 23, 59, 59), LocalTime(2107, 12, 31, 23, 59, 58)},
      {LocalTime(1979, 12, 31, 23, 59, 59), std::nullopt},
      {LocalTime(2108, 1, 1, 0, 0, 0), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToDosTime(c.in), c.out) << c.in;
}

#ifndef _WIN32
// (The C runtime of Windows knows only the US rules for a TZ variable.)
// The hour that a change back from summer time repeats: both of its
// instants keep their own offset, so the date moves by the rounding only.
TEST(DosTime, KeepsTheOffsetOfTheRepeatedHour) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  const std::time_t summer = 1698539405;  // 2023-10-29 02:30:05 CEST
  const std::time_t winter = 1698543005;  // 2023-10-29 02:30:05 CET
  EXPECT_EQ(RoundToDosTime(summer), summer - 1);
  EXPECT_EQ(RoundToDosTime(winter), winter - 1);
  if (old) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}
#endif

TEST(FileOps, DeleteFileRemovesOnlyWritableFiles) {
  TempFolder dir;
  dir.Write("a", "x");
  EXPECT_TRUE(DeleteFile(dir / "a"));
  EXPECT_FALSE(FileExists(dir / "a"));
  EXPECT_FALSE(DeleteFile(dir / "a"));  // missing

  dir.Write("ro", "x");
  SetReadOnly(dir / "ro", true);
  EXPECT_FALSE(DeleteFile(dir / "ro"));
  EXPECT_TRUE(FileExists(dir / "ro"));

#ifndef _WIN32  // a read-only folder keeps its files only where write bits rule
  dir.MakeDir("locked");
  dir.Write("locked/f", "x");
  SetReadOnly(dir / "locked", true);
  EXPECT_FALSE(DeleteFile(dir / "locked/f"));
  EXPECT_TRUE(FileExists(dir / "locked/f"));
#endif

  dir.MakeDir("sub");
  EXPECT_FALSE(DeleteFile(dir / "sub"));
  EXPECT_TRUE(DirectoryExists(dir / "sub"));
}

TEST(FileOps, CreateDirectoryMakesExactlyOneLevel) {
  TempFolder dir;
  EXPECT_TRUE(CreateDirectory(dir / "one"));
  EXPECT_TRUE(DirectoryExists(dir / "one"));
  EXPECT_FALSE(CreateDirectory(dir / "one"));          // exists
  EXPECT_FALSE(CreateDirectory(dir / "no/such/deep"));  // parent missing
  EXPECT_FALSE(DirectoryExists(dir / "no"));
#ifndef _WIN32  // Windows makes folders in a folder with the read-only attribute
  SetReadOnly(dir / "one", true);
  EXPECT_FALSE(CreateDirectory(dir / "one/two"));
  EXPECT_FALSE(DirectoryExists(dir / "one/two"));
#endif
}

// Only an empty folder goes: a folder that still holds a file, or a file,
// stays.
TEST(FileOps, RemoveDirectoryTakesOnlyAnEmptyFolder) {
  TempFolder dir;
  dir.MakeDir("empty");
  dir.MakeDir("full");
  dir.Write("full/track.ogg", "x");
  EXPECT_TRUE(RemoveDirectory(dir / "empty"));
  EXPECT_FALSE(DirectoryExists(dir / "empty"));
  EXPECT_FALSE(RemoveDirectory(dir / "empty"));  // gone already
  EXPECT_FALSE(RemoveDirectory(dir / "full"));
  EXPECT_EQ(ReadFile(dir / "full/track.ogg"), "x");
  EXPECT_FALSE(RemoveDirectory(dir / "full/track.ogg"));
  EXPECT_TRUE(FileExists(dir / "full/track.ogg"));
}

TEST(CopyFileWithDate, CopiesBytesAndTheRoundedDate) {
  TempFolder dir;
  std::string data(200000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  dir.Write("src.ogg", data);
  SetMtime(dir / "src.ogg", LocalTime(2021, 3, 4, 10, 0, 5));
  dir.Write("dst.ogg", std::string(300000, 'z'));  // longer: replaced whole

  CopyFileWithDate(dir / "src.ogg", dir / "dst.ogg");
  EXPECT_EQ(ReadFile(dir / "dst.ogg"), data);
  EXPECT_EQ(Mtime(dir / "dst.ogg"), LocalTime(2021, 3, 4, 10, 0, 4));
  CopyFileWithDate(dir / "src.ogg", dir / "new.ogg");
  EXPECT_EQ(ReadFile(dir / "new.ogg"), data);
}

TEST(CopyFileWithDate, SourceOutsideDosYearsKeepsTheWriteTime) {
  TempFolder dir;
  dir.Write("old", "abc");
  SetMtime(dir / "old", LocalTime(1975, 6, 1, 12, 0, 0));
  const std::time_t before = std::time(nullptr);
  CopyFileWithDate(dir / "old", dir / "copy");
  EXPECT_GE(Mtime(dir / "copy"), before - 1);
  EXPECT_EQ(ReadFile(dir / "copy"), "abc");
}

template <typename E>
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return "<no error>";
}

TEST(CopyFileWithDate, ErrorsCarryThePlatformTexts) {
  TempFolder dir;
  dir.Write("src", "abc");
  dir.Write("ro", "old");
  SetReadOnly(dir / "ro", true);

  EXPECT_EQ(MessageOf<EFOpenError>([&] { CopyFileWithDate(dir / "missing", dir / "d"); }),
            "Cannot open file \"" + (dir / "missing") + "\". " + SysErrorMessage(testing::kFileNotFound));
  EXPECT_FALSE(FileExists(dir / "d"));
  EXPECT_EQ(MessageOf<EFCreateError>([&] { CopyFileWithDate(dir / "src", dir / "ro"); }),
            "Cannot create file \"" + (dir / "ro") + "\". " + SysErrorMessage(testing::kAccessDenied));
  EXPECT_EQ(ReadFile(dir / "ro"), "old");
  EXPECT_EQ(MessageOf<EFCreateError>([&] { CopyFileWithDate(dir / "src", dir / "gone/d"); }),
            "Cannot create file \"" + (dir / "gone/d") + "\". " + SysErrorMessage(testing::kFolderNotFound));
}

#ifdef _WIN32
// The game (or a scanner) holding a track open, sharing read and write,
// for longer than the rename waits: the error names the track and the
// cause, and the old track stays.
TEST(CopyFileWithDate, ADestinationHeldOpenGivesTheCreateErrorWithPathAndCause) {
  TempFolder dir;
  dir.Write("new.ogg", "new");
  dir.Write("guitar_1.ogg", "old");
  std::string message;
  {
    testing::FileHolder holder(dir / "guitar_1.ogg", testing::kShareRead | testing::kShareWrite, -1);
    message = MessageOf<EFCreateError>([&] { CopyFileWithDate(dir / "new.ogg", dir / "guitar_1.ogg"); });
  }
  const std::string head = "Cannot create file \"" + (dir / "guitar_1.ogg") + "\". ";
  EXPECT_TRUE(message == head + SysErrorMessage(testing::kAccessDenied) ||
              message == head + SysErrorMessage(32))  // ERROR_SHARING_VIOLATION
      << message;
  EXPECT_EQ(ReadFile(dir / "guitar_1.ogg"), "old");
}
#endif

// A copy that cannot be written whole leaves the destination as it was:
// a good track in the game is never replaced by a cut-off one.
TEST(CopyFileWithDate, AFullDiskLeavesTheDestinationAsItWas) {
  testing::SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "needs root to mount a small disk";
  TempFolder dir;
  dir.Write("big.ogg", std::string(40000, 'n'));
  const std::string good(12000, 'g');
  {
    std::ofstream(disk / "guitar_1.ogg", std::ios::binary) << good;
  }
  disk.Fill();
  EXPECT_EQ(MessageOf<EWriteError>([&] { CopyFileWithDate(dir / "big.ogg", disk / "guitar_1.ogg"); }),
            "Stream write error");
  EXPECT_EQ(ReadFile(disk / "guitar_1.ogg"), good);
  EXPECT_EQ(MessageOf<EWriteError>([&] { CopyFileWithDate(dir / "big.ogg", disk / "guitar_2.ogg"); }),
            "Stream write error");
  EXPECT_FALSE(FileExists(disk / "guitar_2.ogg"));
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(disk.Path())) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".filler", "guitar_1.ogg"}));
}

#ifndef _WIN32
// Symbolic links and pipes, as POSIX systems have them.
TEST(CopyFileWithDate, ALinkAsDestinationStaysAndTheFileItNamesGetsTheCopy) {
  TempFolder dir;
  dir.MakeDir("music");
  dir.Write("src", "new");
  SetMtime(dir / "src", LocalTime(2021, 3, 4, 10, 0, 5));
  dir.Write("music/real.ogg", "old");
  ASSERT_EQ(::symlink("music/real.ogg", (dir / "link.ogg").c_str()), 0);
  CopyFileWithDate(dir / "src", dir / "link.ogg");
  struct stat st {};
  ASSERT_EQ(::lstat((dir / "link.ogg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(dir / "music/real.ogg"), "new");
  EXPECT_EQ(Mtime(dir / "music/real.ogg"), LocalTime(2021, 3, 4, 10, 0, 4));
}

TEST(CopyFileWithDate, ADeviceOrPipeAsDestinationIsNotReplaced) {
  TempFolder dir;
  dir.Write("src", "abc");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  EXPECT_EQ(MessageOf<EFCreateError>([&] { CopyFileWithDate(dir / "src", dir / "pipe"); }),
            "Cannot create file \"" + (dir / "pipe") + "\". Operation not permitted");
  struct stat st {};
  ASSERT_EQ(::lstat((dir / "pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
#endif

}  // namespace
}  // namespace platform
