#pragma once
// The copies of game files a run replaces or deletes that are not the
// program's own: <program folder>/backup/<date and time of the run>/,
// holding each file under its path below the game folder, so that copying
// that folder back into the game folder puts the files back as they were.
// The run's folder is made with the first file kept; a second run in the
// same second gets "<date and time>-2" and so on.
#include <set>
#include <string>
#include <vector>

namespace tunepack {

// "YYYY-MM-DD_hh-mm-ss" of the local time now: the name of a run's folder.
std::string BackupStamp();

class GameBackup {
 public:
  // program_folder with its trailing separator; game_dir as GameDir is.
  GameBackup(std::string program_folder, std::string game_dir, std::string stamp);

  // Keeps a copy of the game file at path (below the game folder), once a
  // run. A copy that cannot be made raises the copy's error (EFOpenError,
  // EFCreateError, EReadError, EWriteError for a full disk); so does a path
  // that is not below the game folder (EFCreateError).
  void Keep(const std::string& path);
  bool Kept(const std::string& path) const { return kept_.count(path) > 0; }

  // Takes away every copy and folder this run made, for a run that ends
  // before it replaced anything: its copies are not needed then.
  void Discard();

  // The run's folder, with its trailing separator; empty before the first
  // file is kept.
  const std::string& Folder() const { return folder_; }

 private:
  void MakeFolder(const std::string& path);

  std::string program_folder_;
  std::string game_dir_;
  std::string stamp_;
  std::string folder_;
  std::set<std::string> kept_;
  std::vector<std::string> made_files_;
  std::vector<std::string> made_folders_;
};

}  // namespace tunepack
