// Track and folder names under the system's ANSI code page, converted by
// outside programs that take their arguments in it (a plain main and
// fopen, like many Windows builds of the encoders). The program runs once
// under code page 1251 and once under 1252 (see CMakeLists.txt), which
// TUNEPACK_TEST_CODE_PAGE names.
#include <windows.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/file_io/file_access.h"
#include "platform/text/utf16_windows.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"
#include "tunepack/tests/music_fixture.h"
#include "platform/testing/program_folder_override.h"

namespace tunepack::testing {
namespace {

using platform::testing::ReadFile;

// The ANSI stand-in, built beside this test, as both outside programs in
// folder.
void PlaceAnsiPrograms(const std::string& folder) {
  wchar_t buffer[MAX_PATH * 4];
  const std::wstring self(buffer, ::GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4));
  const std::wstring standin = self.substr(0, self.find_last_of(L'\\') + 1) + L"tunepack_ansi_standin.exe";
  for (const char* name : {kDecoder, kEncoder}) {
    if (!::CopyFileW(standin.c_str(), platform::Utf8ToUtf16(folder + name).c_str(), FALSE)) {
      throw std::runtime_error("cannot place " + folder + name);
    }
  }
}

bool Ascii(const std::string& text) {
  for (const unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

// A name that the code page of this run turns into another.
std::string LostName() { return ::GetACP() == 1251 ? "Café.mp3" : "Кино.mp3"; }

class RecordingRunner : public HiddenProgramRunner {
 public:
  using HiddenProgramRunner::HiddenProgramRunner;
  int Start(const std::string& command_line) override {
    lines.push_back(command_line);
    return HiddenProgramRunner::Start(command_line);
  }
  std::vector<std::string> lines;
};

class AnsiCodePage : public MusicTest {
 protected:
  void SetUp() override {
    const char* expected = std::getenv("TUNEPACK_TEST_CODE_PAGE");
    ASSERT_NE(expected, nullptr) << "TUNEPACK_TEST_CODE_PAGE is not set";
    ASSERT_EQ(std::to_string(::GetACP()), expected)
        << "the Unix locale of this run is missing (scripts/setup.sh makes it)";
    PlaceAnsiPrograms(Folder());
  }
};

// The program folder ("prog dir Ж José 日本") survives neither code page,
// and each code page loses some of the track names.
TEST_F(AnsiCodePage, EveryTrackAndTheProgramFolderReachThePrograms) {
  sources_.MakeDir("José");
  tracks.entries = {Mp3("Кино.mp3", "1"), Mp3("Café.mp3", "2"), Mp3(OnThisSystem("José/Ёлка 日本.mp3"), "3"),
                    Mp3("plain.mp3", "4")};
  factions.ticked[0] = true;  // dolg
  installer.CreateMusic();

  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  for (int n = 1; n <= 4; ++n) {
    for (const char* voice : {"human_01", "human_02", "human_03"}) {
      EXPECT_EQ(ReadFile(Music(voice, "dolg") + TrackFileName(n, ".ogg")), FakeOgg(std::to_string(n)))
          << voice << " track " << n;
    }
    for (const char* ext : {".wav", ".ogg"}) {
      EXPECT_FALSE(platform::FileExists(Folder() + TrackFileName(n, ext))) << n << ext;
    }
    EXPECT_FALSE(platform::FileExists(TempMp3Path(Folder(), n))) << n;
  }
}

TEST_F(AnsiCodePage, CommandLinesStayAsTheyAreWhereEveryPathSurvives) {
  root_.MakeDir("plain folder");
  const std::string plain = root_ / "plain folder" + platform::kPathDelim;
  PlaceAnsiPrograms(plain);
  platform::SetProgramFolderForTesting(plain);
  tracks.entries = {Mp3("plain.mp3", "1"), Mp3(LostName(), "2")};
  RecordingRunner runner(1);
  MusicInstaller serial(gauge, tracks, factions, runner);
  EXPECT_TRUE(serial.Convert());

  ASSERT_EQ(runner.lines.size(), 4u);
  EXPECT_EQ(runner.lines[0], DecoderCommandLine(tracks.entries[0], plain, 1));
  EXPECT_EQ(runner.lines[1], EncoderCommandLine(plain, 1));
  // The lost name goes in its short form; the rest of the line is as built.
  EXPECT_NE(runner.lines[2], DecoderCommandLine(tracks.entries[1], plain, 2));
  EXPECT_TRUE(Ascii(runner.lines[2])) << runner.lines[2];
  EXPECT_TRUE(runner.lines[2].ends_with(" \"" + TempWavPath(plain, 2) + "\"")) << runner.lines[2];
  EXPECT_EQ(runner.lines[3], EncoderCommandLine(plain, 2));
  EXPECT_EQ(ReadFile(plain + "guitar_2.ogg"), FakeOgg("2"));
}

// A program folder of 248 characters: the programs in it can be started
// (oggenc2.exe's path has 259), but its files reach 260 and more
// (guitar_1.wav 260, guitar_11.wav 261), so the programs get the folder in
// its short form, and no path on their command lines reaches 260.
TEST_F(AnsiCodePage, AProgramFolderWhoseFilesReachTwoHundredSixtyCharactersGoesShort) {
  const std::string name(247 - (root_ / "").size(), 'p');
  root_.MakeDir(name);
  const std::string deep = root_ / name + "\\";
  ASSERT_EQ(deep.size(), 248u);
  PlaceAnsiPrograms(deep);
  platform::SetProgramFolderForTesting(deep);
  tracks.entries = {Mp3("plain.mp3", "1")};
  RecordingRunner runner(1);
  MusicInstaller serial(gauge, tracks, factions, runner);
  EXPECT_TRUE(serial.Convert());

  ASSERT_EQ(runner.lines.size(), 2u);
  for (const std::string& line : runner.lines) {
    // The quoted pieces are the paths.
    for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open + 1)) {
      const size_t close = line.find('"', open + 1);
      ASSERT_NE(close, std::string::npos) << line;
      EXPECT_LT(close - open - 1, 260u) << line;
      open = close;
    }
  }
  EXPECT_EQ(ReadFile(deep + "guitar_1.ogg"), FakeOgg("1"));
}

// Paths near and over the 260 characters of MAX_PATH: MP3 paths of 259,
// 260 and 300 characters and a game folder deeper than that. Programs that
// are not long-path aware get the short form of a path that long.
TEST_F(AnsiCodePage, PathsNearAndOverTwoHundredSixtyCharactersWork) {
  const std::string level(60, 'd');
  const std::string deep = level + "\\" + level + "\\" + level;
  sources_.MakeDir(deep);
  const std::string folder = sources_ / deep + "\\";
  ASSERT_LT(folder.size(), 250u);
  for (const size_t length : {259u, 260u, 300u}) {
    tracks.entries.push_back(Mp3(deep + "\\" + std::string(length - folder.size() - 4, 'x') + ".mp3",
                                 std::to_string(tracks.entries.size() + 1)));
    ASSERT_EQ(tracks.entries.back().size(), length);
  }
  game_.MakeDir(deep + "\\" + level + "\\game");
  installer.GameDir = game_ / deep + "\\" + level + "\\game";
  factions.ticked[0] = true;  // dolg
  installer.CreateMusic();

  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  for (int n = 1; n <= 3; ++n) {
    const std::string copy = installer.GameDir + "\\gamedata\\sounds\\characters_voice\\human_01\\dolg\\music\\" +
                             TrackFileName(n, ".ogg");
    EXPECT_GT(copy.size(), 300u);
    EXPECT_EQ(ReadFile(copy), FakeOgg(std::to_string(n))) << n;
  }
}

}  // namespace
}  // namespace tunepack::testing
