#pragma once
// A small disk for one test: a tmpfs of a few kilobytes mounted on a fresh
// folder (this needs root), unmounted and removed afterwards. Fill() uses
// up what is left, so that the next write finds the disk full.
#include <string>
#include <string_view>

namespace platform::testing {

class SmallDisk {
 public:
  explicit SmallDisk(size_t bytes = 64 * 1024);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // False when the disk could not be mounted (not root); the test skips then.
  bool Mounted() const { return mounted_; }
  // The mounted folder, with its trailing separator.
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  // Writes a file that takes all the room that is left.
  void Fill() const;

 private:
  std::string path_;
  bool mounted_ = false;
};

}  // namespace platform::testing
