// The conversion stage: each track's MP3 through the decoder into a ".wav",
// then through the encoder into a ".ogg" in the program folder.
#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_tree/file_ops.h"
#include "platform/text/cp1251.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"

namespace tunepack {

bool MusicInstaller::ConversionFailed(int n, const std::string& message) {
  const std::string folder = platform::ProgramFolder();
  for (int k = 1; k <= n; ++k) {
    platform::DeleteFile(TempWavPath(folder, k));
    platform::DeleteFile(TempOggPath(folder, k));
  }
  platform::Application().ShowMessage(message);
  gauge_.SetText(texts::AtRest());
  gauge_.SetProgress(0);
  return false;
}

bool MusicInstaller::Convert() {
  TrackIndex = 0;
  while (MoreTracks()) {
    const int n = ++TrackIndex;
    const std::string mp3 = tracks_.Entry(n - 1);
    const std::string folder = platform::ProgramFolder();
    const std::string failed = texts::CannotConvert() + platform::PathToText(mp3);

    // A file left by an earlier run must never pass for this track's.
    platform::DeleteFile(TempWavPath(folder, n));
    platform::DeleteFile(TempOggPath(folder, n));
    if (platform::FileExists(TempOggPath(folder, n))) return ConversionFailed(n, failed);

    const platform::ProgramResult decoded = RunHidden(DecoderCommandLine(mp3, folder, n));
    if (!decoded.started) return ConversionFailed(n, texts::CannotStart() + kDecoder);
    if (decoded.exit_code != 0) return ConversionFailed(n, failed);

    const platform::ProgramResult encoded = RunHidden(EncoderCommandLine(folder, n));
    if (!encoded.started) return ConversionFailed(n, texts::CannotStart() + kEncoder);
    platform::DeleteFile(TempWavPath(folder, n));
    if (encoded.exit_code != 0 || !platform::FileExists(TempOggPath(folder, n))) {
      return ConversionFailed(n, failed);
    }
  }
  platform::Application().ShowMessage(texts::ConversionDone());
  gauge_.SetText(texts::AtRest());
  gauge_.SetProgress(0);
  return true;
}

}  // namespace tunepack
