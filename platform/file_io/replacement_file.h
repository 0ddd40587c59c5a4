#pragma once
// A file written whole: the bytes go into a temporary file beside the file
// being replaced, which is renamed over it only once everything is written
// and on disk. A failure at any point leaves the old file as it was and no
// temporary file behind. The temporary file carries a short name of ours
// (temp_name.h), on Linux only from just before the rename (temp_file_posix.h),
// and is held as being written from its creation to after the rename, so
// that another writer of the same file never takes it for a leftover; a
// leftover of a crashed run is removed when the file is next replaced
// (leftovers.h).
//
// A symbolic link is followed: the file it names is replaced and the link
// stays. An existing file keeps its permission bits; a new one gets 0666
// less the umask. The read-only rule of file_access.h is obeyed.
#include <cstddef>
#include <string>

namespace platform {

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile();  // removes the temporary file unless committed
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Creates the temporary file for path. Returns 0 or the errno value.
  int Open(const std::string& path);

  // Appends bytes. Returns 0 or the errno value (ENOSPC on a full disk).
  int Write(const char* data, size_t size);

  // The temporary file's descriptor, for setting its times before Commit.
  int Descriptor() const { return fd_; }

  // Gives the file its mode, flushes it to disk and renames it over the
  // target. Returns 0 or the errno value.
  int Commit();

 private:
  void Discard();

  int fd_ = -1;
  std::string target_;
  std::string temp_;  // the temporary file's path; empty while it has none
  bool existed_ = false;
  unsigned mode_ = 0;
};

}  // namespace platform
