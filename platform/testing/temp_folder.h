#pragma once
// A fresh folder for one test, removed with everything in it afterwards
// (write bits that a test took away are given back first).
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, with its trailing separator.
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  // Writes bytes to a file below the folder (its folders must exist).
  void Write(std::string_view name, std::string_view bytes) const;
  // Creates a folder below this one (parents included).
  void MakeDir(std::string_view name) const;

 private:
  std::string path_;
};

// Whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// Takes every write bit from a file or folder, or gives them back.
void SetReadOnly(const std::string& path, bool read_only);

// What a test can make read-only to keep a file from being written: the
// file itself and, off Windows, its folder (Windows writes into a folder
// with the read-only attribute).
enum class WriteLock { kFile, kFolder };
inline std::vector<WriteLock> WriteLocks() {
#ifdef _WIN32
  return {WriteLock::kFile};
#else
  return {WriteLock::kFile, WriteLock::kFolder};
#endif
}

}  // namespace platform::testing
