#pragma once
// The tracks that later starts of the program in its folder hand to the
// copy that runs: their MP3 files (as dropped_tracks.h picks them) are
// added at the end of the track list, in the order they come, as though the
// user had added them; the list is never replaced. Above 11 entries the user
// is warned as for a choice in the open dialog, but once only while the list
// stays too long: the files that Explorer hands one start at a time for a
// choice of many bring one warning, not one for each file.
#include <string>
#include <vector>

namespace tunepack {

class HandedTracks {
 public:
  struct Addition {
    std::vector<std::string> tracks;  // to add at the list's end
    bool warn = false;                // show the warning for more than 11
  };

  // What to do with handed paths for a list of count entries.
  Addition Take(const std::vector<std::string>& paths, int count);

  // The list became count entries by the user's choice (the open dialog, a
  // drop, the start files), which warns by itself above 11.
  void Chosen(int count) { warned_ = count > kLongList; }

 private:
  static constexpr int kLongList = 11;
  bool warned_ = false;  // the user knows the list is too long
};

}  // namespace tunepack
