// The whole Create-music sequence through the real launchers lame.exe and
// oggenc2.exe, on MP3s made here with Debian's lame.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/file_io/file_access.h"
#include "platform/process/command_line.h"
#include "platform/process/hidden_program.h"
#include "platform/testing/small_disk.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"
#include "platform/testing/program_folder_override.h"

namespace tunepack::testing {
namespace {

using platform::FileExists;
using platform::QuoteArgument;
using platform::testing::ReadFile;

void Put16(std::string& s, uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); }
void Put32(std::string& s, uint32_t v) { Put16(s, uint16_t(v & 0xFFFF)), Put16(s, uint16_t(v >> 16)); }

// A stereo tone, by default half a second at 22050 Hz: not what the game
// wants, so the encoder has to resample and mix down.
std::string StereoWav(double pitch, uint32_t rate = 22050, double seconds = 0.5) {
  const auto frames = static_cast<uint32_t>(rate * seconds);
  std::string data;
  for (uint32_t i = 0; i < frames; ++i) {
    Put16(data, uint16_t(int16_t(8000 * std::sin(i * pitch))));
    Put16(data, uint16_t(int16_t(6000 * std::sin(i * pitch * 1.5))));
  }
  std::string wav = "RIFF";
  Put32(wav, uint32_t(36 + data.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16), Put16(wav, 1), Put16(wav, 2), Put32(wav, rate), Put32(wav, rate * 4);
  Put16(wav, 4), Put16(wav, 16);
  wav += "data";
  Put32(wav, uint32_t(data.size()));
  return wav + data;
}

struct VorbisInfo {
  bool ok = false;
  int channels = 0;
  uint32_t rate = 0;
};

// Reads the identification header from the first Ogg page.
VorbisInfo ReadVorbisInfo(const std::string& bytes) {
  VorbisInfo info;
  if (bytes.size() < 27 || bytes.compare(0, 4, "OggS") != 0) return info;
  const size_t segments = static_cast<unsigned char>(bytes[26]);
  const size_t packet = 27 + segments;
  if (bytes.size() < packet + 16 || bytes[packet] != 1 || bytes.compare(packet + 1, 6, "vorbis") != 0) {
    return info;
  }
  info.channels = static_cast<unsigned char>(bytes[packet + 11]);
  for (int i = 3; i >= 0; --i) info.rate = info.rate << 8 | static_cast<unsigned char>(bytes[packet + 12 + i]);
  info.ok = true;
  return info;
}

class EndToEnd : public MusicTest {
 protected:
  void SetUp() override {
    for (const char* launcher : {"lame.exe", "oggenc2.exe"}) {
      std::filesystem::copy_file(std::string(TUNEPACK_LAUNCHER_DIR) + "/" + launcher, Folder() + launcher);
    }
  }
  // An MP3 made by lame from a generated WAV.
  std::string MakeMp3(const std::string& name, double pitch, uint32_t rate = 22050, double seconds = 0.5) {
    sources_.Write("source.wav", StereoWav(pitch, rate, seconds));
    const std::string mp3 = sources_ / name;
    const auto r = platform::RunHiddenAndWait("lame --silent " + QuoteArgument(sources_ / "source.wav") + " " +
                                              QuoteArgument(mp3));
    EXPECT_TRUE(r.started && r.exit_code == 0 && FileExists(mp3)) << "lame could not make " << name;
    return mp3;
  }
};

TEST_F(EndToEnd, InstallsMonoVorbisTracksForFreedomAndBandit) {
  tracks.entries = {MakeMp3("first track.mp3", 0.05),
                    MakeMp3(platform::Cp1251ToUtf8(texts::Cp("вторая \"песня\".mp3")), 0.08)};
  factions.ticked[1] = true;  // freedom
  factions.ticked[2] = true;  // bandit
  const std::time_t start = std::time(nullptr);
  installer.CreateMusic();
  const std::time_t end = std::time(nullptr);

  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_TRUE(prompts.Errors().empty());
  std::set<std::string> tree;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Game())) {
    if (e.is_regular_file()) tree.insert(e.path().string().substr(Game().size() + 1));
  }
  std::set<std::string> expected;
  for (const char* faction : {"freedom", "bandit"}) {
    for (const char* voice : {"human_01", "human_02", "human_03"}) {
      for (int n = 1; n <= 2; ++n) {
        expected.insert(std::string("gamedata/sounds/characters_voice/") + voice + "/" + faction +
                        "/music/guitar_" + std::to_string(n) + ".ogg");
      }
    }
  }
  EXPECT_EQ(tree, expected);

  for (const auto& file : expected) {
    const std::string path = Game() + "/" + file;
    const VorbisInfo info = ReadVorbisInfo(ReadFile(path));
    EXPECT_TRUE(info.ok) << file;
    EXPECT_EQ(info.channels, 1) << file;
    EXPECT_EQ(info.rate, 44100u) << file;
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_nsec, 0) << file;
    EXPECT_GE(st.st_mtim.tv_sec, start - 2) << file;
    EXPECT_LE(st.st_mtim.tv_sec, end) << file;
    std::tm local {};
    ::localtime_r(&st.st_mtim.tv_sec, &local);
    EXPECT_EQ(local.tm_sec % 2, 0) << file;
  }
  // The same track is the same file in every voice.
  EXPECT_EQ(ReadFile(Music("human_01", "bandit") + "guitar_2.ogg"),
            ReadFile(Music("human_03", "freedom") + "guitar_2.ogg"));
  EXPECT_NE(ReadFile(Music("human_01", "bandit") + "guitar_1.ogg"),
            ReadFile(Music("human_01", "bandit") + "guitar_2.ogg"));
  for (const char* temp : {"guitar_1.wav", "guitar_1.ogg", "guitar_2.wav", "guitar_2.ogg"}) {
    EXPECT_FALSE(FileExists(Folder() + temp)) << temp;
  }
  EXPECT_EQ(gauge.text, texts::AtRest());
}

TEST_F(EndToEnd, ADamagedOrEmptyMp3IsReportedAndNothingIsInstalled) {
  for (const std::string& content : {std::string(), std::string(3000, '\x5a')}) {
    prompts.shown.clear();
    const std::string good = MakeMp3("good.mp3", 0.05);
    const std::string bad = Mp3("bad file.mp3", content);
    tracks.entries = {good, bad};
    factions.ticked[0] = true;
    installer.CreateMusic();
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + bad});
    EXPECT_FALSE(platform::DirectoryExists(Game() + "/gamedata"));
    EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
    EXPECT_FALSE(FileExists(Folder() + "guitar_2.wav"));
  }
}

// A program folder on a small disk that fills up. Debian's lame and oggenc
// both end with success after a short write; the run must still fail the
// track and leave the game's tracks as they were.
class FullDisk : public EndToEnd {
 protected:
  void SetUp() override {
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (std::string(TUNEPACK_LAUNCHER_DIR) + ":" + old_path_).c_str(), 1);
  }
  void TearDown() override {
    platform::SetProgramFolderForTesting(Folder());
    ::setenv("PATH", old_path_.c_str(), 1);
  }
  // The sizes of the track's ".wav" and ".ogg" as lame and oggenc write them.
  std::pair<uint64_t, uint64_t> OutputSizes(const std::string& mp3) {
    const std::string wav = sources_ / "probe.wav";
    platform::RunHiddenAndWait("lame.exe --mp3input --decode " + QuoteArgument(mp3) + " " + QuoteArgument(wav));
    platform::RunHiddenAndWait("oggenc2.exe -b 32 --resample 44100 --downmix " + QuoteArgument(wav));
    return {ReadFile(wav).size(), ReadFile(sources_ / "probe.ogg").size()};
  }

  std::string old_path_;
};

// The ".wav" is cut off while another file holds the disk, which the
// decoder's wrapper deletes before the encoder runs; or the ".wav" fills
// the disk but for 4 KiB, in which the ".ogg" is cut off.
TEST_F(FullDisk, ACutOffWavOrOggFailsTheTrackAndKeepsTheGamesTracks) {
  const std::string mp3 = MakeMp3("long track.mp3", 0.05, 44100, 3);
  const auto [wav, ogg] = OutputSizes(mp3);
  ASSERT_GT(wav, 256u * 1024);
  ASSERT_GT(ogg, 5u * 1024) << ogg;
  struct Case {
    const char* what;
    uint64_t kib, filler_kib;
  } cases[] = {
      {"no room for the whole .wav", 64, 44},
      {"room for the .wav, 4 KiB for the .ogg", (wav + 4095) / 4096 * 4 + 4, 0},
  };
  game_.MakeDir("game/gamedata/sounds/characters_voice/human_01/dolg/music");
  game_.Write("game/gamedata/sounds/characters_voice/human_01/dolg/music/guitar_1.ogg", "a good old track");
  for (const Case& c : cases) {
    platform::testing::SmallDisk disk(c.kib * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
    platform::SetProgramFolderForTesting(disk.Path());
    if (c.filler_kib > 0) {
      WriteScript(disk / "lame.exe", std::string("\"") + TUNEPACK_LAUNCHER_DIR + "/lame.exe\" \"$@\"; code=$?\nrm -f '" +
                                         (disk / "filler") + "'\nexit $code\n");
      std::ofstream(disk / "filler", std::ios::binary) << std::string(c.filler_kib * 1024, 'f');
    }
    prompts.shown.clear();
    tracks.entries = {mp3};
    factions.ticked[0] = true;  // dolg
    installer.CreateMusic();
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + mp3}) << c.what;
    EXPECT_EQ(ReadFile(Music("human_01", "dolg") + "guitar_1.ogg"), "a good old track") << c.what;
    EXPECT_FALSE(FileExists(Music("human_02", "dolg") + "guitar_1.ogg")) << c.what;
    EXPECT_FALSE(FileExists(disk / "guitar_1.wav")) << c.what;
    EXPECT_FALSE(FileExists(disk / "guitar_1.ogg")) << c.what;
    EXPECT_EQ(gauge.text, texts::AtRest()) << c.what;
  }
}

}  // namespace
}  // namespace tunepack::testing
