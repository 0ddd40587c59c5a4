#include "tunepack/music/handed_tracks.h"

#include "tunepack/music/dropped_tracks.h"

namespace tunepack {

HandedTracks::Addition HandedTracks::Take(const std::vector<std::string>& paths, int count) {
  Addition addition;
  addition.tracks = DroppedTracks(paths);
  // A list short again (entries removed, the list cleared) warns anew.
  if (count <= kLongList) warned_ = false;
  const int after = count + static_cast<int>(addition.tracks.size());
  if (after > kLongList && !warned_) {
    warned_ = true;
    addition.warn = true;
  }
  return addition;
}

}  // namespace tunepack
