// The conversion stage: each track's MP3 through the decoder into a ".wav",
// then through the encoder into a ".ogg" in the program folder. Several
// tracks are converted at the same time, one per free slot; within a track
// the decoder, the encoder and the deletion of its ".wav" follow one
// another.
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_tree/file_ops.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/decoder_inputs.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_checks.h"
#include "tunepack/music/track_files.h"

namespace tunepack {

namespace {

// A track being converted: which program of it runs now.
struct Track {
  int n;
  std::string mp3;
  bool encoding;
  int program;
};

struct Failure {
  int n;
  std::string message;
};

// Keeps, of the failures seen at one moment, the one of the track that
// comes first in the list.
void Note(std::optional<Failure>& failure, int n, std::string message) {
  if (!failure || n < failure->n) failure = Failure{n, std::move(message)};
}

}  // namespace

bool MusicInstaller::ConversionFailed(const std::string& message) {
  runner_.KillAll();
  DeleteTemporaryFiles();
  platform::Application().ShowMessage(message);
  gauge_.SetText(texts::AtRest());
  gauge_.SetProgress(0);
  return false;
}

bool MusicInstaller::Convert() {
  // Read once per run: every temporary path of the run lies in this folder
  // (the installation and the clean-up use it too), and an error here ends
  // the run before any program has started.
  program_folder_ = platform::ProgramFolder();
  const std::string& folder = program_folder_;
  DecoderInputs inputs(runner_, folder);
  inputs_ = &inputs;
  struct Forget {
    DecoderInputs*& inputs;
    ~Forget() { inputs = nullptr; }
  } forget{inputs_};
  TrackIndex = 0;
  started_ = 0;
  const int slots = std::clamp(runner_.Slots(), 1, kMaxTracks);
  std::vector<Track> active;
  std::optional<Failure> failure;
  const auto cannot_convert = [](const Track& t) {
    return texts::CannotConvert() + platform::PathToText(t.mp3);
  };

  for (;;) {
    // Free slots take the next entries of the list, read as it is now.
    while (!failure && !aborted_ && static_cast<int>(active.size()) < slots && MoreTracks()) {
      const int n = ++TrackIndex;
      started_ = n;
      Track track{n, tracks_.Entry(n - 1), false, -1};
      // A file left by an earlier run must never pass for this track's.
      platform::DeleteFile(TempWavPath(folder, n));
      platform::DeleteFile(TempOggPath(folder, n));
      if (platform::FileExists(TempOggPath(folder, n))) {
        Note(failure, n, cannot_convert(track));
        break;
      }
      track.program = runner_.Start(DecoderCommandLine(inputs.Mp3(track.mp3, n), inputs.Folder(), n));
      if (track.program < 0) {
        Note(failure, n, texts::CannotStart() + kDecoder);
        break;
      }
      active.push_back(std::move(track));
    }
    if (aborted_) return false;
    if (failure) return ConversionFailed(failure->message);
    if (active.empty()) break;

    // Every program that ends is a step, whatever its outcome.
    std::vector<Track*> decoded;
    const std::vector<ProgramRunner::Ended> ends = runner_.WaitForEnds();
    // Stopped from the window meanwhile: its programs and files are gone.
    if (aborted_) return false;
    for (const ProgramRunner::Ended& end : ends) {
      StepProgress(gauge_);
      const auto it = std::find_if(active.begin(), active.end(),
                                   [&](const Track& t) { return t.program == end.program; });
      if (it == active.end()) continue;
      Track& track = *it;
      if (!track.encoding) {
        inputs.Done(track.n);
        if (end.exit_code != 0 || !WholeWav(TempWavPath(folder, track.n))) {
          Note(failure, track.n, cannot_convert(track));
        } else {
          decoded.push_back(&track);
        }
        continue;
      }
      platform::DeleteFile(TempWavPath(folder, track.n));
      if (end.exit_code != 0 || !WholeOgg(TempOggPath(folder, track.n))) {
        Note(failure, track.n, cannot_convert(track));
      }
      track.program = -1;  // done
    }
    if (failure) return ConversionFailed(failure->message);

    for (Track* track : decoded) {
      track->encoding = true;
      track->program = runner_.Start(EncoderCommandLine(inputs.Folder(), track->n));
      if (track->program < 0) return ConversionFailed(texts::CannotStart() + kEncoder);
    }
    std::erase_if(active, [](const Track& t) { return t.program < 0; });
  }

  converted_ = TrackIndex;
  platform::Application().ShowMessage(texts::ConversionDone());
  if (aborted_) return false;  // stopped while the message was shown
  gauge_.SetText(texts::AtRest());
  gauge_.SetProgress(0);
  return true;
}

}  // namespace tunepack
