#pragma once
// The temporary file of a replacement on POSIX systems. It is under an
// flock lock, the mark that it is being written (leftovers.h), from the
// moment any other process could find it to the moment it is closed, after
// its rename over the target.
//
// On Linux it is made unnamed (O_TMPFILE) where the file system can, and
// takes a name of ours only once it is whole, just before the rename: a
// crash while it is written leaves nothing behind. Elsewhere it is made
// under a name of ours at once and locked at once; should another writer's
// clean-up have found it in that moment, it is left to that clean-up and a
// new one made, so the write never loses its file.
#include <string>

namespace platform {

struct TempFile {
  int fd = -1;
  std::string path;  // empty while the file has no name
};

// Creates the locked temporary file beside the file file_name in folder
// (the folder part of its path, "" for the current folder). Returns 0 or
// the errno value.
int CreateTempFile(const std::string& folder, const std::string& file_name, TempFile& file);

// Gives an unnamed temporary file a name of ours in the same folder (a
// named one keeps its name). Returns 0 or the errno value.
int NameTempFile(const std::string& folder, const std::string& file_name, TempFile& file);

// Makes CreateTempFile make named files only, as on a file system without
// unnamed ones, so that the tests can try that form where unnamed files
// work. Off by default.
void UseNamedTempFilesOnly(bool named_only);

}  // namespace platform
