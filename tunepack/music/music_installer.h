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
// waits for outside programs or for the disk is ignored. A copy that fails
// raises its platform error and ends the run where it is; the run's
// temporary files are deleted then too. A run can be stopped from the
// window while it waits (Abort): its programs are ended, its temporary
// files deleted, and nothing more is installed.
//
// Nothing of the game folder is lost: before a run replaces or deletes a
// file there that is not one this program folder installed (see
// installed_tracks.h), it keeps a copy under backup/ in the program folder
// (game_backup.h). Every file the run is going to replace or delete is kept
// before the first copy, so a copy that cannot be kept (a full disk) ends
// the run before anything in the game is touched. The installation copies
// and the clean-up run off the window's thread while the window keeps
// handling its messages (platform/app/background_work.h), as it does while
// the outside programs run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tunepack/music/game_backup.h"
#include "tunepack/music/installed_tracks.h"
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
  // InstallFaction and RemoveExtras run within CreateMusic only, on the
  // tracks and factions it took when the copying began.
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
  // The copying and the clean-up, on the tracks converted and still listed
  // and the factions ticked when it begins. An error ends it after the
  // run's temporary tracks are deleted.
  void InstallAndCleanUp(const std::string& stamp);
  // The game files the run is going to replace or delete.
  std::vector<std::string> GameFilesTouched(const std::vector<int>& factions) const;
  // Keeps every one of them that is not ours; a failure takes the copies
  // kept so far back and raises an error that says nothing was changed.
  void KeepBeforeTouching(const std::vector<std::string>& files);
  // Whether the file at path must be kept before it is replaced or deleted.
  bool NotOurs(const std::string& path) const;
  // One copy into the game, and one deletion there, with what they need
  // kept first and the record brought up to date after.
  void PlaceInGame(int n, const std::string& destination);
  void RemoveFromGame(const std::string& path);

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
  // The copying's tracks (1 to planned_tracks_), the record of what is
  // ours and the run's backup, set for the installation stage.
  std::int32_t planned_tracks_ = 0;
  std::unique_ptr<InstalledTracks> record_;
  std::unique_ptr<GameBackup> backup_;
  std::vector<std::optional<Fingerprint>> track_prints_;
};

}  // namespace tunepack
