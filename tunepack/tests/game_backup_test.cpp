// What a run replaces or deletes in the game folder is kept, unless the
// program installed it: the runs with another mod's tracks in the game, the
// record of our own tracks, and a backup that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/errors/errors.h"
#include "platform/file_io/file_access.h"
#include "platform/testing/small_disk.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/factions.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"

namespace tunepack::testing {
namespace {

namespace fs = std::filesystem;
using platform::DirectoryExists;
using platform::FileExists;
using platform::testing::ReadFile;

class GameBackup : public MusicTest {
 protected:
  GameBackup() { InstallFakePrograms(); }

  std::string Backups() const { return Folder() + "backup"; }
  // The run folders below backup/.
  std::vector<std::string> RunFolders() const {
    std::vector<std::string> runs;
    if (!fs::is_directory(NativePath(Backups()))) return runs;
    for (const auto& e : fs::directory_iterator(NativePath(Backups()))) {
      const std::u8string name = e.path().filename().u8string();
      runs.push_back(Backups() + platform::kPathDelim + std::string(name.begin(), name.end()));
    }
    std::sort(runs.begin(), runs.end());
    return runs;
  }
  // Every file below the game folder with its bytes.
  std::map<std::string, std::string> GameState() const {
    std::map<std::string, std::string> state;
    for (const std::string& file : Tree(Game())) state[file] = ReadFile(Game() + OnThisSystem("/" + file));
    return state;
  }
  // A game file below gamedata/sounds/characters_voice, as Tree names it.
  static std::string Voice(const std::string& voice, const std::string& faction, int n) {
    return "gamedata/sounds/characters_voice/" + voice + "/" + faction + "/music/guitar_" + std::to_string(n) +
           ".ogg";
  }
  void PutInGame(const std::string& file, const std::string& bytes) {
    fs::create_directories(NativePath(Game() + OnThisSystem("/" + file)).parent_path());
    game_.Write("game/" + file, bytes);
  }
  // Copies every file below from to the same place below to, over what is
  // there, as a user copying the folder back does.
  static void CopyInto(const std::string& from, const std::string& to) {
    for (const auto& e : fs::recursive_directory_iterator(NativePath(from))) {
      const fs::path target = NativePath(to) / fs::relative(e.path(), NativePath(from));
      if (e.is_directory()) {
        fs::create_directories(target);
      } else {
        fs::remove(target);  // MinGW's copy_file does not overwrite
        fs::copy_file(e.path(), target);
      }
    }
  }
  std::vector<std::string> Tracks(const std::string& tag, int count) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) {
      paths.push_back(Mp3(tag + " " + std::to_string(i) + ".mp3", tag + " #" + std::to_string(i)));
    }
    return paths;
  }
  void Run(std::vector<std::string> list, std::initializer_list<Faction> ticked) {
    tracks.entries = std::move(list);
    factions.ticked = {};
    for (const Faction f : ticked) factions.ticked[f] = true;
    installer.CreateMusic();
  }
};

// Another mod's tracks in the game: in the voices the runs install into,
// in the third voice of "stalker" and past the sixth of "bandit", which the
// clean-up deletes, and one no run touches. Two runs later, copying the
// backup folder back into the game folder gives every file of the first
// state byte for byte; the second run, which replaced only our own tracks,
// kept nothing.
TEST_F(GameBackup, TwoRunsThenTheBackupCopiedBackGivesTheFirstState) {
  PutInGame(Voice("human_01", "dolg", 1), "mod track 1, voice 1");
  PutInGame(Voice("human_02", "dolg", 1), "mod track 1, voice 2");
  PutInGame(Voice("human_03", "dolg", 2), "mod track 2, voice 3");
  PutInGame(Voice("human_03", "stalker", 2), "mod stalker track");
  PutInGame(Voice("human_02", "bandit", 7), "mod bandit track 7");
  PutInGame(Voice("human_01", "dolg", 12), "mod track 12");
  const std::map<std::string, std::string> first = GameState();

  Run(Tracks("first", 8), {kDolg, kStalker});
  EXPECT_TRUE(prompts.Errors().empty());
  EXPECT_EQ(ReadFile(Music("human_01", "dolg") + "guitar_1.ogg"), FakeOgg("first #1"));
  EXPECT_FALSE(FileExists(Music("human_03", "stalker") + "guitar_2.ogg"));
  EXPECT_FALSE(FileExists(Music("human_02", "bandit") + "guitar_7.ogg"));
  ASSERT_EQ(RunFolders().size(), 1u);

  Run(Tracks("second", 9), {kDolg, kBandit});
  EXPECT_TRUE(prompts.Errors().empty());
  EXPECT_EQ(ReadFile(Music("human_02", "dolg") + "guitar_1.ogg"), FakeOgg("second #1"));
  ASSERT_EQ(RunFolders().size(), 1u) << "the second run kept a track of ours";

  const std::string kept = RunFolders()[0];
  EXPECT_EQ(Tree(kept), (std::set<std::string>{Voice("human_01", "dolg", 1), Voice("human_02", "dolg", 1),
                                               Voice("human_03", "dolg", 2), Voice("human_03", "stalker", 2),
                                               Voice("human_02", "bandit", 7)}));
  CopyInto(kept, Game());
  const std::map<std::string, std::string> restored = GameState();
  for (const auto& [file, bytes] : first) {
    ASSERT_TRUE(restored.count(file)) << file;
    EXPECT_EQ(restored.at(file), bytes) << file;
  }
  // What else is there is ours, and listed as such.
  const std::string record = ReadFile(Folder() + "installed_tracks.txt");
  for (const auto& [file, bytes] : restored) {
    if (first.count(file)) continue;
    EXPECT_NE(record.find(Game() + OnThisSystem("/" + file) + "\r\n"), std::string::npos) << file;
  }
}

// A track of ours counts as ours only while the record lists it and it
// holds what was installed; anything else is kept before it is replaced.
TEST_F(GameBackup, OnlyAnUnchangedListedTrackIsReplacedWithoutACopy) {
  struct Case {
    const char* what;
    std::function<void()> between;  // after the first run
    bool kept;
  } cases[] = {
      {"left as installed", [] {}, false},
      {"another track of the same size put in its place",
       [this] {
         std::string other = FakeOgg("first #1");
         other[other.size() - 1] ^= 1;
         PutInGame(Voice("human_02", "dolg", 1), other);
       },
       true},
      {"a longer track put in its place",
       [this] { PutInGame(Voice("human_02", "dolg", 1), FakeOgg("first #1") + "more"); }, true},
      {"the record deleted", [this] { fs::remove(NativePath(Folder() + "installed_tracks.txt")); },
       true},
      {"the record damaged",
       [this] { root_.Write(std::string(kProgramFolderName) + "/installed_tracks.txt", "zz zz\r\n"); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(NativePath(Game()));
    fs::remove_all(NativePath(Backups()));
    fs::remove(NativePath(Folder() + "installed_tracks.txt"));
    fs::create_directories(NativePath(Game()));
    Run(Tracks("first", 1), {kDolg});
    c.between();
    const std::string before = ReadFile(Music("human_02", "dolg") + "guitar_1.ogg");
    Run(Tracks("second", 1), {kDolg});
    EXPECT_TRUE(prompts.Errors().empty());
    EXPECT_EQ(ReadFile(Music("human_02", "dolg") + "guitar_1.ogg"), FakeOgg("second #1"));
    const std::vector<std::string> runs = RunFolders();
    ASSERT_EQ(runs.size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_EQ(ReadFile(runs[0] + OnThisSystem("/" + Voice("human_02", "dolg", 1))), before);
    }
  }
}

// A backup that cannot be written ends the run before anything in the game
// is replaced or deleted, with words that say so; the copies kept before
// the failure and the run's temporary tracks are taken away. The full disk
// is a small tmpfs that backup/ leads to; Windows (and Wine) lets a test
// make no link to a folder, so there only the file in the way is tried.
TEST_F(GameBackup, ABackupThatCannotBeWrittenStopsTheRunBeforeAnythingIsReplaced) {
  enum class Block { kFullDisk, kBackupIsAFile };
#ifdef _WIN32
  for (const Block block : {Block::kBackupIsAFile}) {
#else
  for (const Block block : {Block::kFullDisk, Block::kBackupIsAFile}) {
#endif
    SCOPED_TRACE(block == Block::kFullDisk ? "full disk" : "backup is a file");
    fs::remove_all(NativePath(Game()));
    fs::create_directories(NativePath(Game()));
    // Three tracks of another mod of 30 KB each: the small disk takes two
    // of them at most.
    for (const char* voice : {"human_01", "human_02", "human_03"}) {
      PutInGame(Voice(voice, "dolg", 1), std::string(30000, voice[7]));
    }
    PutInGame(Voice("human_03", "stalker", 2), "mod stalker track");
    const std::map<std::string, std::string> first = GameState();

    std::unique_ptr<platform::testing::SmallDisk> disk;
    if (block == Block::kFullDisk) {
      disk = std::make_unique<platform::testing::SmallDisk>(64 * 1024);
      if (!disk->Mounted()) {
        std::cout << "no small disk here: the full disk is not tried\n";
        continue;
      }
      fs::create_directory_symlink(NativePath(disk->Path()), NativePath(Backups()));
    } else {
      root_.Write(std::string(kProgramFolderName) + "/backup", "a file in the way");
    }

    try {
      Run(Tracks("first", 2), {kDolg});
      ADD_FAILURE() << "no error";
    } catch (const platform::EFCreateError& e) {
      const std::string text = platform::Cp1251ToUtf8(e.Message());
      const std::string start = platform::Cp1251ToUtf8(texts::CannotKeep()) + Game() +
                                OnThisSystem("/gamedata/sounds/characters_voice/human_0");
      EXPECT_EQ(text.substr(0, start.size()), start) << text;  // names the game file
      EXPECT_NE(text.find(platform::Cp1251ToUtf8(texts::NothingChanged())), std::string::npos) << text;
      if (block == Block::kFullDisk) {
        EXPECT_NE(text.find("Stream write error"), std::string::npos) << text;
      }
    }
    EXPECT_EQ(GameState(), first);
    EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
    EXPECT_FALSE(FileExists(Folder() + "guitar_2.ogg"));
    EXPECT_FALSE(FileExists(Folder() + "installed_tracks.txt"));
    if (block == Block::kFullDisk) {
      for (const std::string& file : Tree(disk->Path())) ADD_FAILURE() << "left on the backup disk: " << file;
      fs::remove(NativePath(Backups()));
    } else {
      EXPECT_EQ(ReadFile(Backups()), "a file in the way");
      fs::remove(NativePath(Backups()));
    }
    EXPECT_FALSE(installer.Running());
  }
}

}  // namespace
}  // namespace tunepack::testing
