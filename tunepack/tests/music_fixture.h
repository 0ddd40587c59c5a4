#pragma once
// Small stand-ins for the music window and a prepared program folder
// (with a blank in its name) holding fake outside programs.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/window_ports.h"

namespace tunepack::testing {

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

class FakeFactions : public FactionBoxes {
 public:
  bool Ticked(int faction) const override { return ticked.at(static_cast<size_t>(faction)); }
  std::array<bool, 6> ticked{};
};

// Writes an executable shell script.
void WriteScript(const std::string& path, const std::string& body);

// The program folder of the test with fake "lame.exe" and "oggenc2.exe"
// that append their arguments to calls.log (one line per call, arguments
// between < and >) and write their output files: the decoder copies the
// MP3 into the ".wav", the encoder writes "OGG:" and the ".wav" content to
// the ".ogg" next to it. An MP3 holding "BAD" makes the decoder fail.
class MusicTest : public ::testing::Test {
 protected:
  MusicTest();
  ~MusicTest() override;

  std::string Folder() const { return folder_; }  // with trailing '/'
  std::string Game() const { return game_.Path() + "game"; }
  void InstallFakePrograms();
  std::vector<std::string> Calls() const;  // lines of calls.log
  // Makes MP3 stand-ins named name in the source folder; returns their paths.
  std::string Mp3(const std::string& name, const std::string& content = "mp3 data");
  std::vector<std::string> Mp3s(int count);
  std::string Music(const std::string& voice, const std::string& faction) const {
    return Game() + "/gamedata/sounds/characters_voice/" + voice + "/" + faction + "/music/";
  }

  platform::testing::TempFolder root_, game_, sources_;
  std::string folder_;
  platform::testing::RecordingPrompts prompts;
  FakeGauge gauge;
  FakeTracks tracks;
  FakeFactions factions;
  HiddenProgramRunner runner;
  MusicInstaller installer{gauge, tracks, factions, runner};
};

}  // namespace tunepack::testing
