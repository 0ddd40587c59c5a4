// The conversion stage with fake outside programs in the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/file_io/file_access.h"
#include "platform/file_tree/file_ops.h"
#include "platform/file_io/whole_file.h"
#include "platform/process/argument_path.h"
#include "platform/process/command_line.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"
#include "tunepack/tests/music_fixture.h"

namespace tunepack::testing {
namespace {

using platform::FileExists;
using platform::testing::ReadFile;

// A path as the real runner puts it on a command line: itself, or on
// Windows its short form where it would not reach the programs whole.
std::string AsGiven(const std::string& path) { return platform::ArgumentPath(path); }

std::string Decoder(const std::string& mp3, const std::string& folder, int n) {
  return "lame.exe <--mp3input> <--decode> <" + mp3 + "> <" + folder + "guitar_" + std::to_string(n) +
         ".wav>";
}
std::string Encoder(const std::string& folder, int n) {
  return "oggenc2.exe <-b> <32> <--resample> <44100> <--downmix> <" + folder + "guitar_" +
         std::to_string(n) + ".wav>";
}
#ifdef _WIN32
// Windows allows no double quote in a file name.
const std::string kOddName = "трек José 日本 3.mp3";
#else
const std::string kOddName = platform::Cp1251ToUtf8(texts::Cp("трек \"3\".mp3"));
#endif

std::string Temp(int n, const char* ext) { return "guitar_" + std::to_string(n) + ext; }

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
                    Mp3(kOddName, "3")};
  EXPECT_TRUE(installer.Convert());

  std::vector<std::string> expected;
  for (int n = 1; n <= 3; ++n) {
    expected.push_back(Decoder(AsGiven(tracks.entries[n - 1]), AsGiven(Folder()), n));
    expected.push_back(Encoder(AsGiven(Folder()), n));
  }
  std::vector<std::string> calls = Calls();
  std::sort(calls.begin(), calls.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(installer.TrackIndex, 3);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(FileExists(Folder() + Temp(n, ".wav")));
    EXPECT_EQ(ReadFile(Folder() + Temp(n, ".ogg")), FakeOgg(std::to_string(n)));
  }
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_EQ(gauge.values, (std::vector<int>{10, 20, 30, 40, 50, 60, 0}));
  EXPECT_EQ(gauge.text, texts::AtRest());
}

TEST_F(Conversion, WithOneSlotTheTracksRunOneAfterAnother) {
  InstallFakePrograms();
  tracks.entries = Mp3s(3);
  HiddenProgramRunner serial(1);
  MusicInstaller one_at_a_time(gauge, tracks, factions, serial);
  EXPECT_TRUE(one_at_a_time.Convert());
  std::vector<std::string> expected;
  for (int n = 1; n <= 3; ++n) {
    expected.push_back(Decoder(AsGiven(tracks.entries[n - 1]), AsGiven(Folder()), n));
    expected.push_back(Encoder(AsGiven(Folder()), n));
  }
  EXPECT_EQ(Calls(), expected);
}

// Four slots, six tracks; the decoders hold on until four of them run.
TEST_F(Conversion, SeveralTracksRunAtOnceEachInItsOwnOrder) {
  WriteFakeDecoder(Folder(), AwaitStarts("lame.exe", 4));
  WriteFakeEncoder(Folder());
  tracks.entries = Mp3s(6);
  EXPECT_TRUE(installer.Convert());

  const std::vector<Event> events = Events(Folder());
  ASSERT_EQ(events.size(), 24u);
  // The first four decoders all started before any program ended.
  for (int n = 1; n <= 4; ++n) {
    EXPECT_LT(Find(events, true, "lame.exe", n), Find(events, false, "lame.exe", 1)) << n;
  }
  // Never more than four tracks in hand: a track counts from its
  // decoder's start to its encoder's end.
  int in_hand = 0, most = 0;
  for (const Event& e : events) {
    if (e.start && e.program == "lame.exe") most = std::max(most, ++in_hand);
    if (!e.start && e.program == "oggenc2.exe") --in_hand;
  }
  EXPECT_EQ(most, 4);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_LT(Find(events, false, "lame.exe", n), Find(events, true, "oggenc2.exe", n)) << n;
    EXPECT_FALSE(FileExists(Folder() + Temp(n, ".wav"))) << n;
    EXPECT_EQ(ReadFile(Folder() + Temp(n, ".ogg")), FakeOgg("mp3 #" + std::to_string(n))) << n;
  }
  // Every program that ends is a step: twelve, as one after another.
  EXPECT_EQ(gauge.values, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10, 0}));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_EQ(installer.TrackIndex, 6);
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
  const std::vector<std::string> calls = Calls();
  ASSERT_EQ(calls.size(), 22u);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), Decoder(AsGiven(tracks.entries[10]), AsGiven(Folder()), 11)), 1);
  EXPECT_EQ(installer.TrackIndex, 11);
  EXPECT_TRUE(FileExists(Folder() + "guitar_11.ogg"));
  EXPECT_FALSE(FileExists(Folder() + "guitar_12.ogg"));
}

TEST_F(Conversion, AMissingProgramStopsTheRunAndNamesIt) {
  struct Case {
    const char* missing;
    std::vector<int> steps;
  } cases[] = {{"lame.exe", {0}}, {"oggenc2.exe", {10, 0}}};
  for (const auto& c : cases) {
    InstallFakePrograms();
    platform::DeleteFile(Folder() + c.missing);
    platform::DeleteFile(Folder() + "calls.log");
    prompts.shown.clear();
    gauge.values.clear();
    tracks.entries = Mp3s(1);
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
  HiddenProgramRunner serial(1);
  MusicInstaller one_at_a_time(gauge, tracks, factions, serial);
  const std::string bad = Mp3("broken track.mp3", "BAD");
  tracks.entries = {Mp3("good.mp3"), bad, Mp3("later.mp3")};
  EXPECT_FALSE(one_at_a_time.Convert());
  EXPECT_EQ(Calls().size(), 3u);  // decoder 1, encoder 1, decoder 2; nothing after
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + platform::PathToText(bad)});
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(FileExists(Folder() + Temp(n, ".wav"))) << n;
    EXPECT_FALSE(FileExists(Folder() + Temp(n, ".ogg"))) << n;
  }
  EXPECT_EQ(gauge.progress, 0);
  EXPECT_EQ(gauge.text, texts::AtRest());
}

// Programs that cannot open names outside ASCII in the sources' folder, as
// on a Windows volume without short names, while the program folder
// reaches them.
class NoShortNames : public HiddenProgramRunner {
 public:
  explicit NoShortNames(std::string program_folder) : HiddenProgramRunner(1), folder_(std::move(program_folder)) {}
  std::string ArgumentPath(const std::string& path) const override {
    if (path.starts_with(folder_)) return path;
    return std::all_of(path.begin(), path.end(), [](char c) { return (c & 0x80) == 0; }) ? path : "";
  }

 private:
  std::string folder_;
};

// The copy's name is one of ours: a track of the user's that lies in the
// program folder as guitar_1.mp3, the game's own naming, is neither
// overwritten nor deleted.
TEST_F(Conversion, ANameTheProgramsCannotOpenGoesThroughACopyWithAPlainName) {
  InstallFakePrograms();
  NoShortNames runner(Folder());
  MusicInstaller ascii_only(gauge, tracks, factions, runner);
  ASSERT_EQ(platform::ReplaceFileWhole(Folder() + Temp(1, ".mp3"), "the user's track"), 0);
  tracks.entries = {Mp3("Кино.mp3", "1"), Mp3("plain.mp3", "2")};
  EXPECT_TRUE(ascii_only.Convert());
  EXPECT_EQ(Calls(), (std::vector<std::string>{Decoder(TempMp3Path(Folder(), 1), Folder(), 1), Encoder(Folder(), 1),
                                               Decoder(tracks.entries[1], Folder(), 2), Encoder(Folder(), 2)}));
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(ReadFile(Folder() + Temp(n, ".ogg")), FakeOgg(std::to_string(n))) << n;
    EXPECT_FALSE(FileExists(TempMp3Path(Folder(), n))) << n;
  }
  EXPECT_EQ(ReadFile(Folder() + Temp(1, ".mp3")), "the user's track");

  // A copy whose decoding fails goes too.
  tracks.entries = {Mp3("Плохой.mp3", "BAD")};
  EXPECT_FALSE(ascii_only.Convert());
  EXPECT_FALSE(FileExists(TempMp3Path(Folder(), 1)));
  EXPECT_EQ(ReadFile(Folder() + Temp(1, ".mp3")), "the user's track");
}

// Track 3 fails while the decoders of tracks 1, 2 and 4 still run: they are
// ended at once (and what they started), no later track starts, and no
// temporary file of the run is left.
TEST_F(Conversion, AFailureAmongSeveralRunningTracksEndsThemAll) {
  // Track 3 fails once the other three (and a child of each) run.
  WriteFakeDecoder(Folder(), ForTrack(3, AwaitPids(6) + Finish(1)) + WriteBytes("wav", "RIFF part") + Linger());
  WriteFakeEncoder(Folder());
  tracks.entries = Mp3s(6);
  EXPECT_FALSE(installer.Convert());

  EXPECT_EQ(prompts.Messages(),
            std::vector<std::string>{texts::CannotConvert() + platform::PathToText(tracks.entries[2])});
  EXPECT_EQ(LiveProcesses(Folder()), std::vector<int>{});
  const std::string pids = ReadFile(Folder() + "pids");
  EXPECT_EQ(std::count(pids.begin(), pids.end(), '\n'), 6);  // three programs and their children ran
  const std::vector<Event> events = Events(Folder());
  for (int n = 1; n <= 6; ++n) {
    EXPECT_FALSE(FileExists(Folder() + "survived." + std::to_string(n))) << n;
    EXPECT_FALSE(FileExists(Folder() + Temp(n, ".wav"))) << n;
    EXPECT_FALSE(FileExists(Folder() + Temp(n, ".ogg"))) << n;
    EXPECT_EQ(Find(events, true, "lame.exe", n) >= 0, n <= 4) << n;
    EXPECT_EQ(Find(events, true, "oggenc2.exe", n), -1) << n;
  }
  EXPECT_EQ(installer.TrackIndex, 4);
  EXPECT_EQ(gauge.progress, 0);
  EXPECT_EQ(gauge.text, texts::AtRest());
}

// A program may end with success after a short write (a full disk): its
// output must be whole, or the track fails like any other.
TEST_F(Conversion, AnOutputThatIsNotWholeFailsTheTrack) {
  struct Case {
    const char* what;
    std::string decoder_before, encoder_after;
  } cases[] = {
      {"a .wav cut short", Head("mp3", "wav", 40) + Finish(0), ""},
      {"a .wav of the wrong kind", WriteBytes("wav", "noise\n") + Finish(0), ""},
      {"an empty .ogg", "", WriteBytes("ogg", "")},
      {"an .ogg cut short", "", Head("ogg", "ogg", 30)},
      {"an .ogg whose last page is not the last",
       "", AppendBytes("ogg", std::string("OggS\0\2", 6) + std::string(20, '\0') + "\1\1x")},
  };
  for (const Case& c : cases) {
    platform::DeleteFile(Folder() + "calls.log");
    prompts.shown.clear();
    WriteFakeDecoder(Folder(), c.decoder_before);
    WriteFakeEncoder(Folder(), "", c.encoder_after);
    tracks.entries = {Mp3("good.mp3"), Mp3("cut.mp3")};
    HiddenProgramRunner serial(1);
    MusicInstaller one_at_a_time(gauge, tracks, factions, serial);
    EXPECT_FALSE(one_at_a_time.Convert()) << c.what;
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + tracks.entries[0]})
        << c.what;
    // A failed decoding starts no encoder.
    EXPECT_EQ(Calls().size(), c.decoder_before.empty() ? 2u : 1u) << c.what;
    EXPECT_FALSE(FileExists(Folder() + "guitar_1.wav")) << c.what;
    EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg")) << c.what;
  }
}

TEST_F(Conversion, AnEncoderThatLeavesNoOggFailsTheTrackEvenWithAnOldFileThere) {
  InstallFakePrograms();
  WriteFakeEncoder(Folder(), Finish(0));
  root_.Write(std::string(kProgramFolderName) + platform::kPathDelim + "guitar_1.ogg", FakeOgg("from an earlier run"));
  tracks.entries = {Mp3("a.mp3")};
  EXPECT_FALSE(installer.Convert());
  EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + tracks.entries[0]});
}

TEST_F(Conversion, AnOldOggThatCannotBeDeletedIsNeverTakenForTheTrack) {
  InstallFakePrograms();
  root_.Write(std::string(kProgramFolderName) + platform::kPathDelim + "guitar_1.ogg", FakeOgg("from an earlier run"));
  platform::testing::SetReadOnly(Folder() + "guitar_1.ogg", true);
  tracks.entries = {Mp3("a.mp3")};
  EXPECT_FALSE(installer.Convert());
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + tracks.entries[0]});
}

TEST_F(Conversion, AnEncoderThatFailsFailsTheTrack) {
  InstallFakePrograms();
  WriteFakeEncoder(Folder(), WriteBytes("ogg", "half\n") + Finish(2));
  tracks.entries = {Mp3("a.mp3")};
  EXPECT_FALSE(installer.Convert());
  EXPECT_EQ(Calls().size(), 2u);
  EXPECT_FALSE(FileExists(Folder() + "guitar_1.ogg"));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + tracks.entries[0]});
}

// Stands for both programs in-process. A program ends after the number of
// waits its command line is given (one when none), with exit code 0 unless
// told otherwise, and leaves a whole output file; during() runs in every
// wait as if the user acted while programs run.
class InProcessRunner : public ProgramRunner {
 public:
  InProcessRunner(int slots, std::function<void()> during) : slots_(slots), during_(std::move(during)) {}
  int Slots() const override { return slots_; }
  int Start(const std::string& command_line) override {
    lines.push_back(command_line);
    const auto args = platform::SplitCommandLine(command_line);
    const std::string& last = args.back();
    const bool decoder = args[0] == "lame.exe";
    const std::string out = decoder ? last : last.substr(0, last.size() - 4) + ".ogg";
    platform::ReplaceFileWhole(out, decoder ? FakeWav("s") : FakeOgg("s"));
    const int id = static_cast<int>(lines.size()) - 1;
    running.push_back({id, round_ + (waits.count(command_line) ? waits[command_line] : 1),
                       codes.count(command_line) ? codes[command_line] : 0});
    return id;
  }
  std::vector<Ended> WaitForEnds() override {
    std::vector<Ended> ended;
    if (running.empty()) return ended;
    ++round_;
    if (during_) during_();
    for (auto it = running.begin(); it != running.end();) {
      if (it->ends <= round_) {
        ended.push_back({it->id, it->code});
        it = running.erase(it);
      } else {
        ++it;
      }
    }
    return ended;
  }
  void KillAll() override { running.clear(); }

  std::vector<std::string> lines;
  std::map<std::string, int> waits, codes;

 private:
  struct Program {
    int id, ends, code;
  };
  std::vector<Program> running;
  int slots_;
  int round_ = 0;
  std::function<void()> during_;
};

// Track 2's decoder and track 1's encoder fail in the same wait; the
// decoder started first, yet track 1 comes first in the list.
TEST_F(Conversion, OfFailuresSeenTogetherTheFirstTrackOfTheListIsNamed) {
  tracks.entries = {"/m/a.mp3", "/m/b.mp3"};
  InProcessRunner both(2, nullptr);
  both.waits[DecoderCommandLine("/m/b.mp3", Folder(), 2)] = 2;
  both.codes[DecoderCommandLine("/m/b.mp3", Folder(), 2)] = 1;
  both.codes[EncoderCommandLine(Folder(), 1)] = 1;
  MusicInstaller live(gauge, tracks, factions, both);
  EXPECT_FALSE(live.Convert());
  EXPECT_EQ(both.lines.size(), 3u);
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::CannotConvert() + "/m/a.mp3"});
}

TEST_F(Conversion, ReadsTheListAfreshBeforeEveryTrack) {
  tracks.entries = {"/m/a.mp3", "/m/b.mp3"};
  InProcessRunner changing(1, [&] {
    if (tracks.entries.size() == 2) tracks.entries = {"/m/a.mp3", "/m/new.mp3", "/m/c.mp3"};
  });
  MusicInstaller live(gauge, tracks, factions, changing);
  EXPECT_TRUE(live.Convert());
  ASSERT_EQ(changing.lines.size(), 6u);
  EXPECT_EQ(changing.lines[2], DecoderCommandLine("/m/new.mp3", Folder(), 2));
  EXPECT_EQ(changing.lines[4], DecoderCommandLine("/m/c.mp3", Folder(), 3));
  EXPECT_EQ(live.TrackIndex, 3);
}

// Entries removed from the list while all five tracks convert: only the
// entries left are installed, and every file the run made is deleted.
TEST_F(Conversion, EntriesRemovedDuringTheRunLeaveNoTemporaryFiles) {
  const struct {
    const char* name;
    size_t left;
  } cases[] = {{"last two removed", 3}, {"list cleared", 0}};
  for (const auto& c : cases) {
    factions.ticked[0] = true;
    tracks.entries = {"/m/1.mp3", "/m/2.mp3", "/m/3.mp3", "/m/4.mp3", "/m/5.mp3"};
    InProcessRunner removing(5, [&] { tracks.entries.resize(std::min(tracks.entries.size(), c.left)); });
    MusicInstaller live(gauge, tracks, factions, removing);
    game_.MakeDir("game" + std::to_string(c.left));  // a game folder of its own per case
    live.GameDir = Game() + std::to_string(c.left);
    live.CreateMusic();
    EXPECT_EQ(removing.lines.size(), 10u) << c.name;  // all five were converted
    const std::string music = live.GameDir + OnThisSystem("/gamedata/sounds/characters_voice/human_01/dolg/music/");
    for (int n = 1; n <= 5; ++n) {
      EXPECT_FALSE(FileExists(Folder() + Temp(n, ".ogg"))) << c.name << " " << n;
      EXPECT_FALSE(FileExists(Folder() + Temp(n, ".wav"))) << c.name << " " << n;
      EXPECT_EQ(FileExists(music + Temp(n, ".ogg")), n <= static_cast<int>(c.left))
          << c.name << " " << n;
    }
  }
}

TEST_F(Conversion, ASecondStartDuringAWaitIsIgnored) {
  factions.ticked[0] = true;
  tracks.entries = {"/m/a.mp3"};
  MusicInstaller* self = nullptr;
  int nested_calls = 0;
  InProcessRunner clicking(4, [&] {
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
