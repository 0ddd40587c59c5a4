#pragma once
// Files of a user's beside a file that our writers replace, named as our
// temporary files are or once were: the names of earlier versions
// (".~<name>.Backup", ".1.0" …), the same ends after our stem, a renamed
// copy of one of ours, and names of exactly our form on what is never
// ours: a read-only file, a file another process keeps locked (flock and
// fcntl) or open (Windows), a link, a folder, a file with a second name, a
// pipe, a file of another user (when the tests run as root). A write of
// the target must leave every one byte for byte.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::testing {

class UserLookalikes {
 public:
  // Plants them in the folder of target (which must exist), a UTF-8 path.
  explicit UserLookalikes(const std::string& target);
  ~UserLookalikes();  // lets go of what it holds; the files stay
  UserLookalikes(const UserLookalikes&) = delete;
  UserLookalikes& operator=(const UserLookalikes&) = delete;

  // A test failure, naming after (the write just made), for each one that
  // is gone or changed.
  void ExpectIntact(const std::string& after) const;

 private:
  struct Held;  // what the system's part keeps hold of
  static void WriteUserFile(const std::string& path, const std::string& bytes);
  static void MakeUserFolder(const std::string& path);
  void PlantCommonOnes(const std::string& folder, const std::string& name);
  void PlantSystemOnes(const std::string& folder, const std::string& name);
  void ExpectSystemOnesIntact(const std::string& after) const;

  std::vector<std::pair<std::string, std::string>> files_;  // path, bytes
  std::vector<std::string> folders_;                        // each holds "inside"
  std::shared_ptr<Held> held_;  // made by the system's part, which alone knows it
};

}  // namespace platform::testing
