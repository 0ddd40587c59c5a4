// The Create-music sequence and what its stages share: the gauge step, the
// start of an outside program and the track loop's test.
#include "tunepack/music/music_installer.h"

#include "platform/app/application.h"
#include "tunepack/music/factions.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"

namespace tunepack {
namespace {

// Clears the running flag however the sequence ends.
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

void StepProgress(StatusGauge& gauge) {
  const int p = gauge.Progress();
  gauge.SetProgress(p > 90 ? 0 : p + 10);
}

platform::ProgramResult MusicInstaller::RunHidden(const std::string& command_line) {
  const platform::ProgramResult result = runner_.Run(command_line);
  if (result.started) StepProgress(gauge_);
  return result;
}

bool MusicInstaller::MoreTracks() const {
  return TrackIndex < tracks_.Count() && TrackIndex < kMaxTracks;
}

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

}  // namespace tunepack
