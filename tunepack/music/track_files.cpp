#include "tunepack/music/track_files.h"

#include "platform/process/command_line.h"

namespace tunepack {

std::string TrackFileName(int n, const char* ext) { return "guitar_" + std::to_string(n) + ext; }

std::string TempWavPath(const std::string& program_folder, int n) {
  return program_folder + TrackFileName(n, ".wav");
}

std::string TempOggPath(const std::string& program_folder, int n) {
  return program_folder + TrackFileName(n, ".ogg");
}

std::string TempMp3Path(const std::string& program_folder, int n) {
  return program_folder + ".~" + TrackFileName(n, ".mp3");
}

// Paths go between double quotes. QuoteArgument gives exactly that for
// every path without a double quote of its own; one that holds a quote (a
// Linux file name may) is escaped so that it still reaches the program as
// one argument and cannot add options.
std::string DecoderCommandLine(const std::string& mp3, const std::string& program_folder, int n) {
  return std::string(kDecoder) + " --mp3input --decode " + platform::QuoteArgument(mp3) + " " +
         platform::QuoteArgument(TempWavPath(program_folder, n));
}

std::string EncoderCommandLine(const std::string& program_folder, int n) {
  return std::string(kEncoder) + " -b 32 --resample 44100 --downmix  " +
         platform::QuoteArgument(TempWavPath(program_folder, n));
}

}  // namespace tunepack
