#pragma once
// Which of the files dropped on the window (or given to the program at its
// start) become tracks: the MP3 files, by name.
#include <string>
#include <vector>

namespace tunepack {

// The paths whose names end in ".mp3" in any letter case and that are not
// folders, in their order. A folder's content is not looked into.
std::vector<std::string> DroppedTracks(const std::vector<std::string>& paths);

}  // namespace tunepack
