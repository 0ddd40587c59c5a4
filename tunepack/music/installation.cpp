// The installation stage and the clean-up, and the sequence around them.
#include <string>

#include "platform/app/application.h"
#include "platform/file_tree/copy_file_with_date.h"
#include "platform/file_tree/file_ops.h"
#include "platform/file_io/program_folder.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/factions.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"

namespace tunepack {
namespace {

// GameDir + "/gamedata/sounds/characters_voice/<voice>/<faction>/music/".
std::string MusicFolder(const std::string& game_dir, std::string_view voice,
                        const std::string& faction) {
  return game_dir + "/gamedata/sounds/characters_voice/" + std::string(voice) + "/" +
         platform::TextToPath(faction) + "/music/";
}

// Clears running_ however the sequence ends.
class RunGuard {
 public:
  explicit RunGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunGuard() { flag_ = false; }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void MusicInstaller::CreateMusic() {
  if (running_) return;  // one run at a time
  bool any = false;
  for (int f = 0; f < kFactionCount; ++f) any = any || factions_.Ticked(f);
  if (!any) {
    platform::Application().ShowMessage(texts::NoFaction());
    return;
  }
  if (GameDir.empty()) {
    platform::Application().ShowMessage(texts::NoGameFolder());
    return;
  }
  RunGuard guard(running_);

  gauge_.SetText(texts::Converting());
  if (!Convert()) return;

  gauge_.SetText(texts::Copying());
  for (int f = 0; f < kFactionCount; ++f) {
    if (!factions_.Ticked(f)) continue;
    CurrentFaction = std::string(kFactionFolders[static_cast<size_t>(f)]);
    InstallFaction();
  }

  gauge_.SetText(texts::CleaningUp());
  RemoveExtras();
  gauge_.SetProgress(0);
  gauge_.SetText(texts::AtRest());
}

void MusicInstaller::InstallFaction() {
  TrackIndex = 0;
  const std::string faction = platform::TextToPath(CurrentFaction);
  const std::string voices = GameDir + "/gamedata/sounds/characters_voice";
  platform::CreateDirectory(GameDir + "/gamedata");
  platform::CreateDirectory(GameDir + "/gamedata/sounds");
  platform::CreateDirectory(voices);
  for (const std::string_view voice : kVoices) {
    platform::CreateDirectory(voices + "/" + std::string(voice));
    platform::CreateDirectory(voices + "/" + std::string(voice) + "/" + faction);
    platform::CreateDirectory(voices + "/" + std::string(voice) + "/" + faction + "/music");
  }

  while (MoreTracks()) {
    const int n = ++TrackIndex;
    for (const std::string_view voice : kVoices) {
      platform::CopyFileWithDate(TempOggPath(platform::ProgramFolder(), n),
                                 MusicFolder(GameDir, voice, CurrentFaction) +
                                     TrackFileName(n, ".ogg"));
      StepProgress(gauge_);
    }
  }
}

void MusicInstaller::RemoveExtras() {
  TrackIndex = 0;
  while (MoreTracks()) {
    const int n = ++TrackIndex;
    platform::DeleteFile(TempOggPath(platform::ProgramFolder(), n));
    StepProgress(gauge_);
    platform::DeleteFile(MusicFolder(GameDir, "human_03", "stalker") + TrackFileName(n, ".ogg"));
    StepProgress(gauge_);
  }
  TrackIndex = 6;
  while (MoreTracks()) {
    const int n = ++TrackIndex;
    for (const std::string_view voice : kVoices) {
      platform::DeleteFile(MusicFolder(GameDir, voice, "bandit") + TrackFileName(n, ".ogg"));
      StepProgress(gauge_);
    }
  }
}

}  // namespace tunepack
