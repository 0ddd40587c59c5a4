#include "tunepack/music/game_backup.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/errors/errors.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/file_errors.h"
#include "platform/file_io/path_delim.h"
#include "platform/file_tree/copy_file_with_date.h"
#include "platform/file_tree/file_ops.h"

namespace tunepack {

std::string BackupStamp() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  char stamp[32] = "1980-01-01_00-00-00";
  if (local) std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", local);
  return stamp;
}

GameBackup::GameBackup(std::string program_folder, std::string game_dir, std::string stamp)
    : program_folder_(std::move(program_folder)), game_dir_(std::move(game_dir)), stamp_(std::move(stamp)) {
  // The game folder as the start of every path below it.
  if (!game_dir_.empty() && game_dir_.back() != platform::kPathDelim) game_dir_ += platform::kPathDelim;
}

void GameBackup::MakeFolder(const std::string& path) {
  if (platform::CreateDirectory(path)) made_folders_.push_back(path);
}

void GameBackup::Keep(const std::string& path) {
  if (Kept(path)) return;
  // Every path of a run is built on the game folder; one that is not cannot
  // be given its place in the backup, and is not replaced without one.
  if (path.compare(0, game_dir_.size(), game_dir_) != 0) {
    throw platform::EFCreateError(platform::CannotCreateFileText(path, EINVAL));
  }
  const std::string below = path.substr(game_dir_.size());

  if (folder_.empty()) {
    const std::string backups = program_folder_ + "backup";
    MakeFolder(backups);
    std::string name = backups + platform::kPathDelim + stamp_;
    for (int k = 2; platform::DirectoryExists(name) || platform::FileExists(name); ++k) {
      name = backups + platform::kPathDelim + stamp_ + "-" + std::to_string(k);
    }
    MakeFolder(name);
    folder_ = name + platform::kPathDelim;
  }
  // The folders down to the file, then the copy; a failure leaves the
  // folders, which Discard takes away.
  for (size_t at = below.find(platform::kPathDelim); at != std::string::npos;
       at = below.find(platform::kPathDelim, at + 1)) {
    const std::string level = folder_ + below.substr(0, at);
    if (!platform::DirectoryExists(level)) MakeFolder(level);
  }
  const std::string copy = folder_ + below;
  platform::CopyFileWithDate(path, copy);
  made_files_.push_back(copy);
  kept_.insert(path);
}

void GameBackup::Discard() {
  for (const std::string& file : made_files_) platform::DeleteFile(file);
  for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) platform::RemoveDirectory(*it);
  made_files_.clear();
  made_folders_.clear();
  kept_.clear();
  folder_.clear();
}

}  // namespace tunepack
