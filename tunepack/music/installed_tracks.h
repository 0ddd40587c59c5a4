#pragma once
// The record of the tracks this program folder has installed in the game:
// "installed_tracks.txt" next to "settings.ini", one line per file,
//   <size> <hash in hex> <full path>
// with CR LF line breaks. A file counts as the program's own only while it
// is listed and still holds exactly what was installed, so a track that
// another mod or the user put in its place since is never taken for ours.
//
// The record is replaced whole (written beside, then renamed over) after
// every change, so a run that ends at any moment leaves either the old or
// the new record: a copy made but not yet listed is merely not ours, and
// will be kept as a user's file would be.
#include <map>
#include <string>

#include "tunepack/music/file_fingerprint.h"

namespace tunepack {

std::string InstalledTracksPath();  // the program folder + "installed_tracks.txt"

class InstalledTracks {
 public:
  // Reads the record at path. A missing or unreadable record, and lines
  // that do not read as entries, list nothing.
  explicit InstalledTracks(std::string path);

  // Whether the file at path is one the program installed, unchanged.
  bool IsOurs(const std::string& path) const;

  // Lists the file at path as holding print / takes it off the list, and
  // writes the record. A record that cannot be written raises
  // EFCreateError.
  void Add(const std::string& path, const Fingerprint& print);
  void Remove(const std::string& path);

 private:
  void Save() const;

  std::string path_;
  std::map<std::string, Fingerprint> files_;
};

}  // namespace tunepack
