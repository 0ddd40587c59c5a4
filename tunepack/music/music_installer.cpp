// The Create-music sequence and what its stages share: the gauge step and
// the track loop's test.
#include "tunepack/music/music_installer.h"

#include "platform/app/application.h"
#include "platform/file_tree/file_ops.h"
#include "tunepack/music/decoder_inputs.h"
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
  aborted_ = false;
  started_ = 0;
  const std::string stamp = BackupStamp();  // the run's backup folder, if it needs one

  gauge_.SetText(texts::Converting());
  if (!Convert()) return;
  InstallAndCleanUp(stamp);
}

void MusicInstaller::Abort() {
  if (!running_ || aborted_) return;
  aborted_ = true;
  runner_.KillAll();
  DeleteTemporaryFiles();
}

void MusicInstaller::DeleteTemporaryFiles() {
  if (inputs_) inputs_->DeleteCopies();
  for (int k = 1; k <= started_; ++k) {
    platform::DeleteFile(TempWavPath(program_folder_, k));
    platform::DeleteFile(TempOggPath(program_folder_, k));
  }
}

}  // namespace tunepack
