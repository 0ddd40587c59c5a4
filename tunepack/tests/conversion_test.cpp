// The conversion stage with fake outside programs in the program folder.
#include <gtest/gtest.h>

#include "platform/file_io/file_access.h"
#include "platform/process/command_line.h"
#include "tunepack/music/track_files.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"

namespace tunepack::testing {
namespace {

using platform::FileExists;
using platform::testing::ReadFile;

std::string Decoder(const std::string& mp3, const std::string& folder, int n) {
  return "lame.exe <--mp3input> <--decode> <" + mp3 + "> <" + folder + "guitar_" + std::to_string(n) +
         ".wav>";
}
std::string Encoder(const std::string& folder, int n) {
  return "oggenc2.exe <-b> <32> <--resample> <44100> <--downmix> <" + folder + "guitar_" +
         std::to_string(n) + ".wav>";
}

TEST(StepProgress, AddsTenOrWrapsFromAboveNinety) {
  for (auto [from, to] : {std::pair{0, 10}, {50, 60}, {90, 100}, {91, 0}, {100, 0}}) {
    FakeGauge gauge;
    gauge.progress = from;
    StepProgress(gauge);
    EXPECT_EQ(gauge.progress, to) << from;
  }
}

using Conversion = MusicTest;

TEST_F(Conversion, RunsDecoderThenEncoderPerTrackWithTheirExactArguments) {
  InstallFakePrograms();
  tracks.entries = {Mp3("one.mp3", "1"), Mp3("two words.mp3", "2"),
                    Mp3(platform::Cp1251ToUtf8(texts::Cp("трек \"3\".mp3")), "3")};
  EXPECT_TRUE(installer.Convert());

  std::vector<std::string> expected;
  for (int n = 1; n <= 3; ++n) {
    expected.push_back(Decoder(tracks.entries[n - 1], Folder(), n));
    expected.push_back(Encoder(Folder(), n));
  }
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(installer.TrackIndex, 3);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(FileExists(Folder() + "guitar_" + std::to_string(n) + ".wav"));
    EXPECT_EQ(ReadFile(Folder() + "guitar_" + std::to_string(n) + ".ogg"), "OGG:" + std::to_string(n));
  }
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_EQ(gauge.values, (std::vector<int>{10, 20, 30, 40, 50, 60, 0}));
  EXPECT_EQ(gauge.text, texts::AtRest());
}

TEST_F(Conversion, EmptyListStartsNothingAndStillReportsCompletion) {
  InstallFakePrograms();
  EXPECT_TRUE(installer.Convert());
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(installer.TrackIndex, 0);
  EXPECT_EQ(gauge.values, std::vector<int>{0});
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_EQ(gauge.text, texts::AtRest());
}

TEST_F(Conversion, TakesTheFirstElevenTracksOnly) {
  InstallFakePrograms();
  tracks.entries = Mp3s(14);
  EXPECT_TRUE(installer.Convert());
  EXPECT_EQ(Calls().size(), 22u);
  EXPECT_EQ(Calls()[20], Decoder(tracks.entries[10], Folder(), 11));
  EXPECT_EQ(installer.TrackIndex, 11);
  EXPECT_TRUE(FileExists(Folder() + "guitar_11.ogg"));
  EXPECT_FALSE(FileExists(Folder() + "guitar_12.ogg"));
}

TEST_F(Conversion, SixTracksWrapTheGaugeBeforeItIsReset) {
  InstallFakePrograms();
  tracks.entries = Mp3s(6);
  installer.Convert();
  EXPECT_EQ(gauge.values, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10, 0}));
}

TEST_F(Conversion, AMissingProgramStopsTheRunAndNamesIt) {
  struct Case {
    const char* missing;
    std::vector<int> steps;
  } cases[] = {{"lame.exe", {0}}, {"oggenc2.exe", {10, 0}}};
  for (const auto& c : cases) {
    InstallFakePrograms();
    std::remove((Folder() + c.missing).c_str());
    std::remove((Folder() + "calls.log").c_str());
    prompts.shown.clear();
    gauge.values.clear();
    tracks.entries = Mp3s(2);
    EXPECT_FALSE(installer.Convert());
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotStart() + c.missing});
    EXPECT_EQ(gauge.values, c.steps);
    EXPECT_EQ(gauge.text, texts::AtRest());
    EXPECT_FALSE(FileExists(Folder() + "guitar_1.wav"));
    EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
  }
}

TEST_F(Conversion, AFailedTrackStopsTheRunAndDeletesItsFiles) {
  InstallFakePrograms();
  const std::string bad = Mp3("broken track.mp3", "BAD");
  tracks.entries = {Mp3("good.mp3"), bad, Mp3("later.mp3")};
  EXPECT_FALSE(installer.Convert());
  EXPECT_EQ(Calls().size(), 3u);  // decoder 1, encoder 1, decoder 2; nothing after
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + platform::PathToText(bad)});
  for (const char* name : {"guitar_1.wav", "guitar_1.ogg", "guitar_2.wav", "guitar_2.ogg"}) {
    EXPECT_FALSE(FileExists(Folder() + name)) << name;
  }
  EXPECT_EQ(gauge.progress, 0);
  EXPECT_EQ(gauge.text, texts::AtRest());
}

TEST_F(Conversion, AnEncoderThatLeavesNoOggFailsTheTrackEvenWithAnOldFileThere) {
  InstallFakePrograms();
  WriteScript(Folder() + "oggenc2.exe", "exit 0\n");
  testing::MusicTest::root_.Write("prog dir/guitar_1.ogg", "from an earlier run");
  tracks.entries = {Mp3("a.mp3")};
  EXPECT_FALSE(installer.Convert());
  EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + tracks.entries[0]});
}

TEST_F(Conversion, AnOldOggThatCannotBeDeletedIsNeverTakenForTheTrack) {
  InstallFakePrograms();
  root_.Write("prog dir/guitar_1.ogg", "from an earlier run");
  platform::testing::SetReadOnly(Folder() + "guitar_1.ogg", true);
  tracks.entries = {Mp3("a.mp3")};
  EXPECT_FALSE(installer.Convert());
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + tracks.entries[0]});
}

TEST_F(Conversion, AnEncoderThatFailsFailsTheTrack) {
  InstallFakePrograms();
  WriteScript(Folder() + "oggenc2.exe", "echo half > \"${8%.wav}.ogg\"\nexit 2\n");
  tracks.entries = {Mp3("a.mp3")};
  EXPECT_FALSE(installer.Convert());
  EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
}

// Stands for both programs in-process: makes their output files, and runs
// during() as if the user acted while a program is waited for.
class InProcessRunner : public ProgramRunner {
 public:
  explicit InProcessRunner(std::function<void()> during) : during_(std::move(during)) {}
  platform::ProgramResult Run(const std::string& command_line) override {
    lines.push_back(command_line);
    const auto args = platform::SplitCommandLine(command_line);
    const std::string& last = args.back();
    const std::string out = args[0] == "lame.exe" ? last : last.substr(0, last.size() - 4) + ".ogg";
    FILE* f = std::fopen(out.c_str(), "w");
    std::fclose(f);
    if (during_) during_();
    return {true, 0};
  }
  std::vector<std::string> lines;

 private:
  std::function<void()> during_;
};

TEST_F(Conversion, ReadsTheListAfreshBeforeEveryTrack) {
  tracks.entries = {"/m/a.mp3", "/m/b.mp3"};
  InProcessRunner changing([&] {
    if (tracks.entries.size() == 2) tracks.entries = {"/m/a.mp3", "/m/new.mp3", "/m/c.mp3"};
  });
  MusicInstaller live(gauge, tracks, factions, changing);
  EXPECT_TRUE(live.Convert());
  ASSERT_EQ(changing.lines.size(), 6u);
  EXPECT_EQ(changing.lines[2], DecoderCommandLine("/m/new.mp3", Folder(), 2));
  EXPECT_EQ(changing.lines[4], DecoderCommandLine("/m/c.mp3", Folder(), 3));
  EXPECT_EQ(live.TrackIndex, 3);
}

TEST_F(Conversion, ASecondStartDuringAWaitIsIgnored) {
  factions.ticked[0] = true;
  tracks.entries = {"/m/a.mp3"};
  MusicInstaller* self = nullptr;
  int nested_calls = 0;
  InProcessRunner clicking([&] {
    self->CreateMusic();  // the button clicked again while a program runs
    ++nested_calls;
  });
  MusicInstaller live(gauge, tracks, factions, clicking);
  self = &live;
  live.GameDir = Game();
  live.CreateMusic();
  EXPECT_EQ(nested_calls, 2);
  EXPECT_EQ(clicking.lines.size(), 2u);  // one decoder and one encoder: a single run
  EXPECT_FALSE(live.Running());
  EXPECT_TRUE(FileExists(Music("human_01", "dolg") + "guitar_1.ogg"));
}

}  // namespace
}  // namespace tunepack::testing
