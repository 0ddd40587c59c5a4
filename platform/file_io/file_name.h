#pragma once
// Questions about a file's name alone, without looking at the disk.
#include <string>
#include <string_view>

namespace platform {

// True when the name ends in ext (".mp3"), letters A to Z compared without
// regard to case, as Windows compares names: "Track.MP3" ends in ".mp3".
bool HasExtension(const std::string& path, std::string_view ext);

}  // namespace platform
