// The installation stage and the clean-up, with the keeping of the game
// files they replace or delete that are not ours.
#include <algorithm>
#include <string>

#include "platform/app/background_work.h"
#include "platform/errors/errors.h"
#include "platform/file_io/file_access.h"
#include "platform/file_tree/copy_file_with_date.h"
#include "platform/file_tree/file_ops.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/factions.h"
#include "tunepack/music/game_paths.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"

namespace tunepack {

void MusicInstaller::InstallAndCleanUp(const std::string& stamp) {
  try {
    gauge_.SetText(texts::Copying());
    // What the copying works on is taken now: the window takes input
    // during the copies, but the files to keep are known before the first
    // one, and no track that was not converted is ever installed.
    std::vector<int> ticked;
    for (int f = 0; f < kFactionCount; ++f) {
      if (factions_.Ticked(f)) ticked.push_back(f);
    }
    planned_tracks_ = std::min({converted_, tracks_.Count(), kMaxTracks});
    track_prints_.assign(static_cast<size_t>(planned_tracks_) + 1, std::nullopt);
    platform::RunWhileMessagesFlow([&] { record_ = std::make_unique<InstalledTracks>(InstalledTracksPath()); });
    backup_ = std::make_unique<GameBackup>(program_folder_, GameDir, stamp);
    KeepBeforeTouching(GameFilesTouched(ticked));
    // Stopped while the files were kept: nothing was replaced, so the
    // copies are not needed.
    if (aborted_) platform::RunWhileMessagesFlow([&] { backup_->Discard(); });

    for (const int f : ticked) {
      if (aborted_) break;
      CurrentFaction = std::string(kFactionFolders[static_cast<size_t>(f)]);
      InstallFaction();
    }
    if (!aborted_) {
      gauge_.SetText(texts::CleaningUp());
      RemoveExtras();
    }
  } catch (...) {
    platform::RunWhileMessagesFlow([&] { DeleteTemporaryFiles(); });
    record_.reset();
    backup_.reset();
    throw;
  }
  record_.reset();
  backup_.reset();
  if (aborted_) {
    // Abort deleted the temporary files while a copy may still have held
    // one open (Windows keeps such a file): once more, now that none is.
    platform::RunWhileMessagesFlow([&] { DeleteTemporaryFiles(); });
    return;
  }
  gauge_.SetProgress(0);
  gauge_.SetText(texts::AtRest());
}

std::vector<std::string> MusicInstaller::GameFilesTouched(const std::vector<int>& factions) const {
  std::vector<std::string> files;
  for (const int f : factions) {
    for (int n = 1; n <= planned_tracks_; ++n) {
      for (const std::string_view voice : kVoices) {
        files.push_back(MusicFolder(GameDir, voice, kFactionFolders[static_cast<size_t>(f)]) +
                        TrackFileName(n, ".ogg"));
      }
    }
  }
  for (int n = 1; n <= planned_tracks_; ++n) {
    files.push_back(MusicFolder(GameDir, kVoiceWithoutStalkerMusic, kStalker) + TrackFileName(n, ".ogg"));
  }
  for (int n = kMostBanditTracks + 1; n <= planned_tracks_; ++n) {
    for (const std::string_view voice : kVoices) {
      files.push_back(MusicFolder(GameDir, voice, kBandit) + TrackFileName(n, ".ogg"));
    }
  }
  return files;
}

bool MusicInstaller::NotOurs(const std::string& path) const {
  return platform::FileExists(path) && !backup_->Kept(path) && !record_->IsOurs(path);
}

void MusicInstaller::KeepBeforeTouching(const std::vector<std::string>& files) {
  std::string keeping;
  try {
    platform::RunWhileMessagesFlow([&] {
      for (const std::string& file : files) {
        if (!NotOurs(file)) continue;
        keeping = file;
        backup_->Keep(file);
      }
    });
  } catch (const platform::Exception& e) {
    platform::RunWhileMessagesFlow([&] { backup_->Discard(); });
    throw platform::EFCreateError(texts::CannotKeep() + platform::PathToText(keeping) + texts::CannotKeepBecause() +
                                  e.Message() + texts::NothingChanged());
  }
}

void MusicInstaller::PlaceInGame(int n, const std::string& destination) {
  const std::string source = TempOggPath(program_folder_, n);
  // A file that came after the run began is kept as the others were.
  if (NotOurs(destination)) backup_->Keep(destination);
  std::optional<Fingerprint>& print = track_prints_[static_cast<size_t>(n)];
  if (!print) print = FingerprintOf(source);
  platform::CopyFileWithDate(source, destination);
  if (print) {
    record_->Add(destination, *print);
  } else {
    record_->Remove(destination);
  }
}

void MusicInstaller::RemoveFromGame(const std::string& path) {
  if (!platform::FileExists(path)) return;
  if (NotOurs(path)) backup_->Keep(path);
  platform::DeleteFile(path);
  if (!platform::FileExists(path)) record_->Remove(path);
}

void MusicInstaller::InstallFaction() {
  TrackIndex = 0;
  platform::RunWhileMessagesFlow([&] {
    for (const std::string_view voice : kVoices) {
      for (const std::string& level : MusicFolderLevels(GameDir, voice, CurrentFaction)) {
        platform::CreateDirectory(level);
      }
    }
  });

  while (TrackIndex < planned_tracks_) {
    const int n = ++TrackIndex;
    for (const std::string_view voice : kVoices) {
      if (aborted_) return;  // stopped: nothing more is installed
      const std::string destination = MusicFolder(GameDir, voice, CurrentFaction) + TrackFileName(n, ".ogg");
      platform::RunWhileMessagesFlow([&] { PlaceInGame(n, destination); });
      StepProgress(gauge_);
    }
  }
}

void MusicInstaller::RemoveExtras() {
  const std::string& program_folder = program_folder_;
  const auto off_thread = [](const std::function<void()>& work) { platform::RunWhileMessagesFlow(work); };
  TrackIndex = 0;
  while (TrackIndex < planned_tracks_) {
    const int n = ++TrackIndex;
    off_thread([&] { platform::DeleteFile(TempOggPath(program_folder, n)); });
    StepProgress(gauge_);
    off_thread([&] {
      RemoveFromGame(MusicFolder(GameDir, kVoiceWithoutStalkerMusic, kStalker) + TrackFileName(n, ".ogg"));
    });
    StepProgress(gauge_);
  }
  // Tracks converted but no longer listed when the copying began: their
  // files go too.
  for (int n = TrackIndex + 1; n <= converted_; ++n) {
    off_thread([&] { platform::DeleteFile(TempOggPath(program_folder, n)); });
    StepProgress(gauge_);
  }
  TrackIndex = kMostBanditTracks;
  while (TrackIndex < planned_tracks_) {
    const int n = ++TrackIndex;
    for (const std::string_view voice : kVoices) {
      off_thread([&] { RemoveFromGame(MusicFolder(GameDir, voice, kBandit) + TrackFileName(n, ".ogg")); });
      StepProgress(gauge_);
    }
  }
}

}  // namespace tunepack
