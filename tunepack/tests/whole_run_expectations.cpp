#include "tunepack/tests/whole_run_expectations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/file_io/file_access.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/music/track_files.h"
#include "tunepack/tests/music_fixture.h"

namespace tunepack::testing {
namespace {

namespace fs = std::filesystem;

std::time_t WriteTime(const std::string& path) {
  const auto written = fs::file_time_type::clock::to_sys(fs::last_write_time(NativePath(path)));
  return std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(written));
}

std::time_t Local(int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = 121, tm.tm_mon = 6, tm.tm_mday = 14, tm.tm_hour = hour, tm.tm_min = minute, tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

}  // namespace

std::string WholeRunDating() {
  std::string dating;
  for (int n = 1; n <= kMaxTracks; ++n) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "2021071410%02d.%02d", n, 2 * n + 1);
    dating += ForTrack(n, SetDate("ogg", stamp));
  }
  return dating;
}

std::set<std::string> WholeRunTracks() {
  // 11 tracks in every voice, but none in the third voice of the stalkers
  // and six in each voice of the bandits.
  return Join({Installed("human_01", "dolg", 1, 11),     Installed("human_02", "dolg", 1, 11),
               Installed("human_03", "dolg", 1, 11),     Installed("human_01", "freedom", 1, 11),
               Installed("human_02", "freedom", 1, 11),  Installed("human_03", "freedom", 1, 11),
               Installed("human_01", "bandit", 1, 6),    Installed("human_02", "bandit", 1, 6),
               Installed("human_03", "bandit", 1, 6),    Installed("human_01", "stalker", 1, 11),
               Installed("human_02", "stalker", 1, 11),  Installed("human_01", "newbie", 1, 11),
               Installed("human_02", "newbie", 1, 11),   Installed("human_03", "newbie", 1, 11),
               Installed("human_01", "military", 1, 11), Installed("human_02", "military", 1, 11),
               Installed("human_03", "military", 1, 11)});
}

void ExpectWholeRunInstalled(const std::string& game_dir, const std::string& program_folder) {
  const std::set<std::string> expected = WholeRunTracks();
  EXPECT_EQ(Tree(game_dir), expected);
  // Every folder of every faction is there, the emptied ones too.
  EXPECT_TRUE(platform::DirectoryExists(game_dir + "/gamedata/sounds/characters_voice/human_03/stalker/music"));
  for (const std::string& file : expected) {
    const std::string path = game_dir + "/" + file;
    const int n = std::stoi(file.substr(file.rfind('_') + 1));
    EXPECT_EQ(platform::testing::ReadFile(path), FakeOgg("mp3 #" + std::to_string(n))) << file;
    EXPECT_EQ(WriteTime(path), Local(10, n, 2 * n)) << file;
  }
  // Nothing of the run stays in the program folder.
  for (const std::string& left : Tree(program_folder)) {
    EXPECT_EQ(left.rfind("guitar_", 0), std::string::npos) << left;
  }
}

}  // namespace tunepack::testing
