#pragma once
// The Create-music sequence: convert the first tracks of the list into
// numbered mono Ogg Vorbis files in the program folder, copy them into the
// three voice folders of every ticked faction below the game folder, then
// remove the temporary files and the copies two fixed rules forbid:
//   - the third voice of "stalker" gets no guitar tracks;
//   - the voices of "bandit" keep at most six.
// Progress and the stage are shown in the gauge; every started outside
// program that ends, copy and clean-up deletion moves it one step.
//
// Several tracks are converted at once (see Convert). A run stops at the
// first track that does not convert (a program that cannot be started,
// ends with an error, or leaves no whole ".wav" or ".ogg"): the programs
// still running are ended, the run's temporary files are deleted, the user
// is told which (of the tracks seen failing at that moment, the first in the
// list), and nothing is installed. A second start while a run
// waits for outside programs is ignored. A copy that fails raises its
// platform error and ends the run where it is. A run can be stopped from
// the window while it waits (Abort): its programs are ended, its temporary
// files deleted, and nothing more is installed.
#include <cstdint>
#include <string>

#include "tunepack/music/window_ports.h"
#include "tunepack/music/outside_programs.h"

namespace tunepack {

// One gauge step: +10, or back to 0 from above 90.
void StepProgress(StatusGauge& gauge);

class MusicInstaller {
 public:
  MusicInstaller(StatusGauge& gauge, const TrackList& tracks, const FactionBoxes& factions,
                 ProgramRunner& runner)
      : gauge_(gauge), tracks_(tracks), factions_(factions), runner_(runner) {}

  // The whole sequence behind "Создать музыку".
  void CreateMusic();

  // Its stages. Convert returns false when a track failed (already
  // reported). It converts as many tracks at once as the runner has slots
  // (at most 11); every program that ends moves the gauge a step.
  bool Convert();
  void InstallFaction();
  void RemoveExtras();

  bool Running() const { return running_; }

  // Stops the run under way, from a handler the run's wait has called:
  // ends its outside programs (with what they started) and deletes its
  // temporary files before returning, so that the program may end at
  // once; the run then returns without installing anything more or
  // telling anything. Every file already installed stays whole. Nothing
  // happens without a run.
  void Abort();
  // The run under way (or the last one) was stopped by Abort.
  bool Aborted() const { return aborted_; }

  // The game folder (system encoding; empty when none is known) and the
  // counters every loop shares.
  std::string GameDir;
  std::int32_t TrackIndex = 0;
  std::string CurrentFaction;

 private:
  // Before each track: whether another one is to be handled.
  bool MoreTracks() const;
  // Ends a failed conversion: the programs still running are ended, the
  // temporary files of every track started are deleted, then the message
  // and the gauge at rest.
  bool ConversionFailed(const std::string& message);
  // Deletes the temporary files of every track this run has started.
  void DeleteTemporaryFiles();

  StatusGauge& gauge_;
  const TrackList& tracks_;
  const FactionBoxes& factions_;
  ProgramRunner& runner_;
  bool running_ = false;
  bool aborted_ = false;
  // The highest track number whose temporary files this run may have made.
  std::int32_t started_ = 0;
  // The MP3 copies of the conversion under way, nullptr outside it.
  class DecoderInputs* inputs_ = nullptr;
  // How many tracks the last conversion made: the clean-up deletes all
  // their files, however short the list has grown since.
  std::int32_t converted_ = 0;
  // The program folder of the run, read once by Convert: the temporary
  // tracks the installation copies and the clean-up deletes lie in it.
  std::string program_folder_;
};

}  // namespace tunepack
