// The whole Create-music sequence with fake outside programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/errors/errors.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/sys_error.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/user_lookalikes.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/factions.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"
#include "platform/testing/program_folder_override.h"

namespace tunepack::testing {
namespace {

using platform::DirectoryExists;
using platform::FileExists;
using platform::testing::ReadFile;
using platform::testing::SetReadOnly;

using CreateMusic = MusicTest;

TEST_F(CreateMusic, WithoutATickedFactionOnlyTellsTheUser) {
  InstallFakePrograms();
  tracks.entries = Mp3s(2);
  gauge.text = "before";
  installer.CreateMusic();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoFaction()});
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(gauge.text, "before");
  EXPECT_TRUE(gauge.values.empty());
}

TEST_F(CreateMusic, WithoutAGameFolderTouchesNothing) {
  InstallFakePrograms();
  tracks.entries = Mp3s(2);
  factions.ticked[kDolg] = true;
  installer.GameDir.clear();
  installer.CreateMusic();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(DirectoryExists("/gamedata"));
}

TEST_F(CreateMusic, EmptyListCreatesTheFoldersOnly) {
  InstallFakePrograms();
  factions.ticked[kDolg] = true;
  installer.CreateMusic();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  for (const char* voice : {"human_01", "human_02", "human_03"}) {
    EXPECT_TRUE(DirectoryExists(Music(voice, "dolg"))) << voice;
  }
  EXPECT_TRUE(Tree(Game()).empty());
  EXPECT_EQ(gauge.text, texts::AtRest());
  EXPECT_EQ(gauge.progress, 0);
  EXPECT_EQ(installer.TrackIndex, 6);
}

TEST_F(CreateMusic, InstallsEveryTickedFactionThenCleansUp) {
  InstallFakePrograms();
  tracks.entries = Mp3s(3);
  factions.ticked[kFreedom] = true;
  factions.ticked[kMilitary] = true;
  installer.CreateMusic();

  EXPECT_EQ(Tree(Game()), Join({Installed("human_01", "freedom", 1, 3), Installed("human_02", "freedom", 1, 3),
                                Installed("human_03", "freedom", 1, 3), Installed("human_01", "military", 1, 3),
                                Installed("human_02", "military", 1, 3), Installed("human_03", "military", 1, 3)}));
  EXPECT_EQ(ReadFile(Music("human_02", "military") + "guitar_2.ogg"), FakeOgg("mp3 #2"));
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(FileExists(Folder() + "guitar_" + std::to_string(n) + ".ogg"));
  EXPECT_EQ(installer.CurrentFaction, "military");
  EXPECT_EQ(installer.TrackIndex, 6);
  // Texts in order, and the steps: 6 programs, 18 copies, 6 clean-up deletions.
  EXPECT_EQ(gauge.texts, (std::vector<std::string>{texts::Converting(), texts::AtRest(), texts::Copying(),
                                                   texts::CleaningUp(), texts::AtRest()}));
  EXPECT_EQ(gauge.values.size(), 6u + 1 + 18 + 6 + 1);
  EXPECT_EQ(gauge.text, texts::AtRest());
  EXPECT_EQ(gauge.progress, 0);
}

// The program folder is read once a run: pointed elsewhere when the copying
// starts, the installation still copies the run's tracks from it and the
// clean-up deletes them there.
TEST_F(CreateMusic, ReadsTheProgramFolderOnceARun) {
  InstallFakePrograms();
  tracks.entries = Mp3s(2);
  factions.ticked[kDolg] = true;
  platform::testing::TempFolder elsewhere;
  struct MovingGauge : FakeGauge {
    void SetText(const std::string& value) override {
      FakeGauge::SetText(value);
      if (value == texts::Copying()) platform::SetProgramFolderForTesting(to);
    }
    std::string to;
  } moving;
  moving.to = elsewhere.Path();
  MusicInstaller run{moving, tracks, factions, runner};
  run.GameDir = Game();
  run.CreateMusic();
  EXPECT_TRUE(prompts.Errors().empty());
  EXPECT_EQ(ReadFile(Music("human_02", "dolg") + "guitar_2.ogg"), FakeOgg("mp3 #2"));
  EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
  EXPECT_FALSE(FileExists(Folder() + "guitar_2.ogg"));
}

TEST_F(CreateMusic, AppliesTheStalkerAndBanditRules) {
  InstallFakePrograms();
  tracks.entries = Mp3s(9);
  factions.ticked[kStalker] = true;
  factions.ticked[kBandit] = true;
  installer.CreateMusic();
  EXPECT_EQ(Tree(Game()), Join({Installed("human_01", "bandit", 1, 6), Installed("human_02", "bandit", 1, 6),
                                Installed("human_03", "bandit", 1, 6), Installed("human_01", "stalker", 1, 9),
                                Installed("human_02", "stalker", 1, 9)}));
  EXPECT_TRUE(DirectoryExists(Music("human_03", "stalker")));
  EXPECT_EQ(installer.TrackIndex, 9);
}

TEST_F(CreateMusic, CleanUpRulesHoldForFactionsNotTicked) {
  InstallFakePrograms();
  game_.MakeDir("game/gamedata/sounds/characters_voice/human_02/bandit/music");
  game_.MakeDir("game/gamedata/sounds/characters_voice/human_03/stalker/music");
  for (const char* name : {"guitar_6.ogg", "guitar_7.ogg", "guitar_9.ogg"}) {
    game_.Write(std::string("game/gamedata/sounds/characters_voice/human_02/bandit/music/") + name, "old");
  }
  game_.Write("game/gamedata/sounds/characters_voice/human_03/stalker/music/guitar_1.ogg", "old");
  tracks.entries = Mp3s(9);
  factions.ticked[kNewbie] = true;
  installer.CreateMusic();
  EXPECT_TRUE(FileExists(Music("human_02", "bandit") + "guitar_6.ogg"));
  EXPECT_FALSE(FileExists(Music("human_02", "bandit") + "guitar_7.ogg"));
  EXPECT_FALSE(FileExists(Music("human_02", "bandit") + "guitar_9.ogg"));
  EXPECT_FALSE(FileExists(Music("human_03", "stalker") + "guitar_1.ogg"));
  EXPECT_EQ(Tree(Game()).size(), 27u + 1);
}

TEST_F(CreateMusic, TwelveTracksInstallEleven) {
  InstallFakePrograms();
  tracks.entries = Mp3s(12);
  factions.ticked[kDolg] = true;
  installer.CreateMusic();
  EXPECT_EQ(Tree(Game()), Join({Installed("human_01", "dolg", 1, 11), Installed("human_02", "dolg", 1, 11),
                                Installed("human_03", "dolg", 1, 11)}));
}

TEST_F(CreateMusic, CopiesReplaceOldFilesAndCarryTheSourceDate) {
  InstallFakePrograms();
  // An encoder that dates its output 10:00:05 local time.
  WriteFakeEncoder(Folder(), "", SetDate("ogg", "202103041000.05"));
  game_.MakeDir("game/gamedata/sounds/characters_voice/human_01/dolg/music");
  game_.Write("game/gamedata/sounds/characters_voice/human_01/dolg/music/guitar_1.ogg", "old and longer");
  tracks.entries = Mp3s(1);
  factions.ticked[kDolg] = true;
  installer.CreateMusic();
  const std::string copy = Music("human_01", "dolg") + "guitar_1.ogg";
  EXPECT_EQ(ReadFile(copy), FakeOgg("mp3 #1"));
  std::tm tm{};
  tm.tm_year = 121, tm.tm_mon = 2, tm.tm_mday = 4, tm.tm_hour = 10, tm.tm_sec = 4, tm.tm_isdst = -1;
  const auto written = std::filesystem::file_time_type::clock::to_sys(std::filesystem::last_write_time(copy));
  EXPECT_EQ(std::chrono::system_clock::to_time_t(
                std::chrono::time_point_cast<std::chrono::system_clock::duration>(written)),
            std::mktime(&tm));
}

// Files of the user's named like our temporary files, beside a game track,
// stay byte for byte through every run that replaces the track.
TEST_F(CreateMusic, TheUsersFilesNamedLikeTemporaryOnesBesideATrackStay) {
  InstallFakePrograms();
  game_.MakeDir("game/gamedata/sounds/characters_voice/human_01/dolg/music");
  const std::string copy = Music("human_01", "dolg") + "guitar_1.ogg";
  game_.Write("game/gamedata/sounds/characters_voice/human_01/dolg/music/guitar_1.ogg", "the game's track");
  platform::testing::UserLookalikes lookalikes(copy);
  tracks.entries = Mp3s(1);
  factions.ticked[kDolg] = true;
  for (const char* run : {"the first run", "the second run"}) {
    installer.CreateMusic();
    EXPECT_EQ(ReadFile(copy), FakeOgg("mp3 #1")) << run;
    lookalikes.ExpectIntact(run);
  }
}

// The run's own temporary tracks are deleted after the error; a file of
// such a name that the run did not make stays.
TEST_F(CreateMusic, AReadOnlyDestinationEndsTheRunWithTheCreateError) {
  InstallFakePrograms();
  game_.MakeDir("game/gamedata/sounds/characters_voice/human_02/dolg/music");
  const std::string blocked = Music("human_02", "dolg") + "guitar_1.ogg";
  game_.Write("game/gamedata/sounds/characters_voice/human_02/dolg/music/guitar_1.ogg", "keep");
  SetReadOnly(blocked, true);
  root_.Write(std::string(kProgramFolderName) + "/guitar_3.ogg", "not this run's");
  tracks.entries = Mp3s(2);
  factions.ticked[kDolg] = true;
  try {
    installer.CreateMusic();
    ADD_FAILURE() << "no error";
  } catch (const platform::EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Cannot create file \"" + blocked + "\". " +
                               platform::SysErrorMessage(platform::testing::kAccessDenied));
  }
  EXPECT_EQ(ReadFile(blocked), "keep");
  EXPECT_TRUE(FileExists(Music("human_01", "dolg") + "guitar_1.ogg"));  // done before it stays
  // No clean-up of the game, but the run's temporary tracks go.
  EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
  EXPECT_FALSE(FileExists(Folder() + "guitar_2.ogg"));
  EXPECT_EQ(ReadFile(Folder() + "guitar_3.ogg"), "not this run's");
  EXPECT_EQ(gauge.text, texts::Copying());
  EXPECT_FALSE(installer.Running());
}

// The copy into a game folder on a disk with no room left fails with the
// write error; the game's own track stays whole and no part file is left.
TEST_F(CreateMusic, AFullGameDiskEndsTheRunWithTheWriteErrorAndKeepsTheGamesTrack) {
  platform::testing::SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no small disk here";
  const std::string music = "game/gamedata/sounds/characters_voice/human_01/dolg/music";
  std::filesystem::create_directories(std::filesystem::path(disk / music));
  {
    std::ofstream old(std::filesystem::path(disk / (music + "/guitar_1.ogg")), std::ios::binary);
    old << "a good old track";
  }
  disk.Fill();
  InstallFakePrograms();
  installer.GameDir = disk / "game";
  tracks.entries = Mp3s(1);
  factions.ticked[kDolg] = true;
  try {
    installer.CreateMusic();
    ADD_FAILURE() << "no error";
  } catch (const platform::EWriteError& e) {
    EXPECT_EQ(e.Message(), "Stream write error");
  }
  EXPECT_EQ(Tree(installer.GameDir), (std::set<std::string>{music.substr(5) + "/guitar_1.ogg"}));
  EXPECT_EQ(ReadFile(disk / (music + "/guitar_1.ogg")), "a good old track");
  EXPECT_FALSE(installer.Running());
}

TEST_F(CreateMusic, AGameFolderThatIsReadOnlyOrGoneGivesTheCreateError) {
#ifdef _WIN32
  // Windows lets files be made in a folder with the read-only attribute.
  for (bool vanished : {true}) {
#else
  for (bool vanished : {false, true}) {
#endif
    InstallFakePrograms();
    tracks.entries = Mp3s(1);
    factions.ticked[kDolg] = true;
    installer.GameDir = vanished ? Game() + OnThisSystem("/gone") : Game();
    if (!vanished) SetReadOnly(Game(), true);
    const std::string first =
        installer.GameDir + OnThisSystem("/gamedata/sounds/characters_voice/human_01/dolg/music/guitar_1.ogg");
    try {
      installer.CreateMusic();
      ADD_FAILURE() << "no error";
    } catch (const platform::EFCreateError& e) {
      EXPECT_EQ(e.Message(), "Cannot create file \"" + first + "\". " +
                                 platform::SysErrorMessage(platform::testing::kFolderNotFound));
    }
    EXPECT_FALSE(DirectoryExists(installer.GameDir + "/gamedata"));
    SetReadOnly(Game(), false);
  }
}

}  // namespace
}  // namespace tunepack::testing
