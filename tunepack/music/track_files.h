#pragma once
// The temporary track files in the program folder and the command lines
// that make them: "lame.exe" decodes track n's MP3 into guitar_<n>.wav,
// "oggenc2.exe" encodes that into guitar_<n>.ogg next to it.
#include <string>

namespace tunepack {

// At most this many tracks of the list are converted and installed.
inline constexpr int kMaxTracks = 11;

inline constexpr const char* kDecoder = "lame.exe";
inline constexpr const char* kEncoder = "oggenc2.exe";

// "guitar_" + n + ext, n in decimal without leading zeros.
std::string TrackFileName(int n, const char* ext);
std::string TempWavPath(const std::string& program_folder, int n);
std::string TempOggPath(const std::string& program_folder, int n);
// .~guitar_<n>.mp3: a copy of track n's MP3 under a plain ASCII name, for a
// decoder that cannot open the track's own path. Not guitar_<n>.mp3, the
// game's own naming, which a track of the user's may have in the program
// folder: the copy replaces a file of its name and is then deleted.
std::string TempMp3Path(const std::string& program_folder, int n);

// lame.exe --mp3input --decode "<mp3>" "<folder>guitar_<n>.wav"
std::string DecoderCommandLine(const std::string& mp3, const std::string& program_folder, int n);
// oggenc2.exe -b 32 --resample 44100 --downmix  "<folder>guitar_<n>.wav"
// No "-r": raw mode would make the encoder read the WAV header as sound and
// play every track that is not 44.1 kHz stereo at the wrong speed.
std::string EncoderCommandLine(const std::string& program_folder, int n);

}  // namespace tunepack
