#include "tunepack/music/dropped_tracks.h"

#include "platform/file_io/file_access.h"
#include "platform/file_io/file_name.h"

namespace tunepack {

std::vector<std::string> DroppedTracks(const std::vector<std::string>& paths) {
  std::vector<std::string> tracks;
  for (const std::string& path : paths)
    if (platform::HasExtension(path, ".mp3") && !platform::DirectoryExists(path)) tracks.push_back(path);
  return tracks;
}

}  // namespace tunepack
