// The installation stage and the clean-up.
#include <string>

#include "platform/file_tree/copy_file_with_date.h"
#include "platform/file_tree/file_ops.h"
#include "tunepack/music/factions.h"
#include "tunepack/music/game_paths.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/track_files.h"

namespace tunepack {

void MusicInstaller::InstallFaction() {
  TrackIndex = 0;
  for (const std::string_view voice : kVoices) {
    for (const std::string& level : MusicFolderLevels(GameDir, voice, CurrentFaction)) {
      platform::CreateDirectory(level);
    }
  }

  const std::string& program_folder = program_folder_;
  while (MoreTracks()) {
    const int n = ++TrackIndex;
    for (const std::string_view voice : kVoices) {
      if (aborted_) return;  // stopped: nothing more is installed
      platform::CopyFileWithDate(TempOggPath(program_folder, n),
                                 MusicFolder(GameDir, voice, CurrentFaction) +
                                     TrackFileName(n, ".ogg"));
      StepProgress(gauge_);
    }
  }
}

void MusicInstaller::RemoveExtras() {
  const std::string& program_folder = program_folder_;
  TrackIndex = 0;
  while (MoreTracks()) {
    const int n = ++TrackIndex;
    platform::DeleteFile(TempOggPath(program_folder, n));
    StepProgress(gauge_);
    platform::DeleteFile(MusicFolder(GameDir, kVoiceWithoutStalkerMusic, kStalker) +
                         TrackFileName(n, ".ogg"));
    StepProgress(gauge_);
  }
  // Entries removed from the list during the run: the files converted for
  // them go too.
  for (int n = TrackIndex + 1; n <= converted_; ++n) {
    platform::DeleteFile(TempOggPath(program_folder, n));
    StepProgress(gauge_);
  }
  TrackIndex = kMostBanditTracks;
  while (MoreTracks()) {
    const int n = ++TrackIndex;
    for (const std::string_view voice : kVoices) {
      platform::DeleteFile(MusicFolder(GameDir, voice, kBandit) + TrackFileName(n, ".ogg"));
      StepProgress(gauge_);
    }
  }
}

}  // namespace tunepack
