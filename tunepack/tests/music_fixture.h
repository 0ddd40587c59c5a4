#pragma once
// Small stand-ins for the music window, fake outside programs, and a
// prepared program folder (with a blank in its name) holding them.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_io/path_delim.h"
#include "platform/testing/error_codes.h"
#include "platform/testing/native_path.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/window_ports.h"

namespace tunepack::testing {

// path with the system's folder separator in place of each "/".
inline std::string OnThisSystem(std::string path) {
  for (char& c : path) {
    if (c == '/') c = platform::kPathDelim;
  }
  return path;
}

inline constexpr const char* kProgramFolderName = "prog dir Ж José 日本";

// A gauge with the range 0..100 that records every value and text it shows.
class FakeGauge : public StatusGauge {
 public:
  int Progress() const override { return progress; }
  void SetProgress(int value) override {
    progress = value < 0 ? 0 : value > 100 ? 100 : value;
    values.push_back(progress);
  }
  void SetText(const std::string& value) override {
    text = value;
    texts.push_back(value);
  }
  int progress = 0;
  std::string text = "%d%%";
  std::vector<int> values;
  std::vector<std::string> texts;
};

class FakeTracks : public TrackList {
 public:
  int Count() const override { return static_cast<int>(entries.size()); }
  std::string Entry(int position) const override { return entries.at(static_cast<size_t>(position)); }
  std::vector<std::string> entries;
};

// The factions in the order of the window's boxes, for FakeFactions::ticked.
enum Faction { kDolg, kFreedom, kBandit, kStalker, kNewbie, kMilitary };

class FakeFactions : public FactionBoxes {
 public:
  bool Ticked(int faction) const override { return ticked.at(static_cast<size_t>(faction)); }
  std::array<bool, 6> ticked{};
};

#ifndef _WIN32
// Writes an executable shell script.
void WriteScript(const std::string& path, const std::string& body);
#endif

// The smallest whole files of the two kinds, holding content as their
// sound: a mono WAV, and an Ogg stream of one page (content below 255
// bytes).
std::string FakeWav(const std::string& content);
std::string FakeOgg(const std::string& content);

// Fake "lame.exe" and "oggenc2.exe" in folder (with its trailing
// separator): shell scripts on Linux, copies of one stand-in program on
// Windows. Each appends its name and arguments to folder/calls.log (one
// line per call, arguments between < and >) and "start <name> <n> <ns>" and
// "end <name> <n> <ns>" to folder/events.log, n being the track number.
// The decoder copies the MP3 stand-in (a FakeWav) into the ".wav" and fails
// for one that holds "BAD"; the encoder writes the FakeOgg of the ".wav"'s
// sound next to it (its input is its last argument). before runs after the
// start is recorded, after (the encoder's) once its output is written; both
// are made of the actions below.
void WriteFakeDecoder(const std::string& folder, const std::string& before = "");
void WriteFakeEncoder(const std::string& folder, const std::string& before = "",
                      const std::string& after = "");

// Actions for before and after. A file is named "mp3", "wav" or "ogg": the
// program's input or output of that kind.
std::string Finish(int code);  // records the end, exits with code
std::string ForTrack(int n, const std::string& action);  // the action for track n only
std::string WriteBytes(const std::string& file, const std::string& bytes);
std::string AppendBytes(const std::string& file, const std::string& bytes);
// to becomes the first count bytes of from.
std::string Head(const std::string& from, const std::string& to, int count);
// The file's write time, in local time, as touch -t takes it: "YYYYMMDDhhmm.ss".
std::string SetDate(const std::string& file, const std::string& stamp);
std::string RecordPid();  // adds the program's id to folder/pids
std::string Pause(int ms);
// Waits until count programs of that name have started (5 s at most), so
// that they are seen to run at the same time.
std::string AwaitStarts(const std::string& program, int count);
// The program (and a child of it) record their ids in folder/pids and wait
// for 20 s; one that is not ended in that time leaves folder/survived.<n>.
std::string Linger();
// Waits until folder/pids holds count ids (5 s at most).
std::string AwaitPids(int count);
// Holds the program until the test makes folder/<name> (60 s at most).
std::string HoldUntil(const std::string& name);
// The processes named in folder/pids that still run (waits up to 2 s for
// those just killed to go).
std::vector<int> LiveProcesses(const std::string& folder);

struct Event {
  bool start;
  std::string program;
  int n;
};
// The lines of folder/events.log, in order.
std::vector<Event> Events(const std::string& folder);
// Position in events of the start or end of program for track n (-1: none).
int Find(const std::vector<Event>& events, bool start, const std::string& program, int n);

using platform::testing::NativePath;
// Every file below root (none when root is missing), relative to it, with
// '/' between the folders.
std::set<std::string> Tree(const std::string& root);
// The paths below the game folder of tracks from to to of faction in voice
// ("human_01" ...), as Tree gives them.
std::set<std::string> Installed(const std::string& voice, const std::string& faction, int from, int to);
std::set<std::string> Join(std::initializer_list<std::set<std::string>> sets);

// The program folder of the test with the fake programs.
class MusicTest : public ::testing::Test {
 protected:
  MusicTest();
  ~MusicTest() override;

  std::string Folder() const { return folder_; }  // with trailing '/'
  std::string Game() const { return game_.Path() + "game"; }
  void InstallFakePrograms();
  std::vector<std::string> Calls() const;  // lines of calls.log
  // Makes MP3 stand-ins (FakeWav of content) named name in the source
  // folder; returns their paths.
  std::string Mp3(const std::string& name, const std::string& content = "mp3 data");
  std::vector<std::string> Mp3s(int count);  // "track <i>.mp3" holding "mp3 #<i>"
  std::string Music(const std::string& voice, const std::string& faction) const {
    return Game() + OnThisSystem("/gamedata/sounds/characters_voice/" + voice + "/" + faction + "/music/");
  }

  platform::testing::TempFolder root_, game_, sources_;
  std::string folder_;
  platform::testing::RecordingPrompts prompts;
  FakeGauge gauge;
  FakeTracks tracks;
  FakeFactions factions;
  HiddenProgramRunner runner{4};
  MusicInstaller installer{gauge, tracks, factions, runner};
};

}  // namespace tunepack::testing
