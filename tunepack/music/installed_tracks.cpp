#include "tunepack/music/installed_tracks.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "platform/errors/errors.h"
#include "platform/file_io/file_errors.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_io/whole_file.h"

namespace tunepack {

std::string InstalledTracksPath() { return platform::ProgramFolder() + "installed_tracks.txt"; }

InstalledTracks::InstalledTracks(std::string path) : path_(std::move(path)) {
  std::string content;
  if (platform::ReadWholeFile(path_, content) != 0) return;
  std::istringstream lines(content);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    unsigned long long size = 0;
    unsigned long long hash = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "%llu %llx %n", &size, &hash, &used) != 2 || used <= 0) continue;
    const std::string file = line.substr(static_cast<size_t>(used));
    if (file.empty()) continue;
    files_[file] = Fingerprint{size, hash};
  }
}

bool InstalledTracks::IsOurs(const std::string& path) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return false;
  const auto now = FingerprintOf(path);
  return now && *now == it->second;
}

void InstalledTracks::Add(const std::string& path, const Fingerprint& print) {
  files_[path] = print;
  Save();
}

void InstalledTracks::Remove(const std::string& path) {
  if (files_.erase(path) > 0) Save();
}

void InstalledTracks::Save() const {
  std::string content;
  char numbers[64];
  for (const auto& [file, print] : files_) {
    std::snprintf(numbers, sizeof numbers, "%" PRIu64 " %016" PRIx64 " ", print.size, print.hash);
    content += numbers + file + "\r\n";
  }
  if (const int err = platform::ReplaceFileWhole(path_, content)) {
    throw platform::EFCreateError(platform::CannotCreateFileText(path_, err));
  }
}

}  // namespace tunepack
