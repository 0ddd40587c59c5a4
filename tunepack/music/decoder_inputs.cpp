#include "tunepack/music/decoder_inputs.h"

#include "platform/errors/errors.h"
#include "platform/file_tree/copy_file_with_date.h"
#include "platform/file_tree/file_ops.h"
#include "tunepack/music/track_files.h"

namespace tunepack {

DecoderInputs::DecoderInputs(const ProgramRunner& runner, const std::string& folder)
    : runner_(runner), folder_(folder) {
  // The folder reaches the programs when the longest path they open in it
  // does (guitar_11.wav; the .ogg and .mp3 are as long): a folder a little
  // short of MAX_PATH goes in its short form too.
  const std::string longest = runner.ArgumentPath(TempWavPath(folder, kMaxTracks));
  folder_reaches_ = !longest.empty();
  arg_folder_ = folder_reaches_ ? longest.substr(0, longest.find_last_of("\\/") + 1) : folder;
}

DecoderInputs::~DecoderInputs() { DeleteCopies(); }

void DecoderInputs::DeleteCopies() {
  for (const auto& [n, copy] : copies_) platform::DeleteFile(copy);
  copies_.clear();
}

std::string DecoderInputs::Mp3(const std::string& mp3, int n) {
  const std::string arg = runner_.ArgumentPath(mp3);
  if (!arg.empty()) return arg;
  // A copy helps only where the folder reaches the programs; a track that
  // cannot be copied fails in the decoder like any unreadable one.
  if (!folder_reaches_) return mp3;
  const std::string copy = TempMp3Path(folder_, n);
  try {
    copies_[n] = copy;
    platform::CopyFileWithDate(mp3, copy);
  } catch (const platform::Exception&) {
    return mp3;
  }
  return TempMp3Path(arg_folder_, n);
}

void DecoderInputs::Done(int n) {
  const auto it = copies_.find(n);
  if (it == copies_.end()) return;
  platform::DeleteFile(it->second);
  copies_.erase(it);
}

}  // namespace tunepack
