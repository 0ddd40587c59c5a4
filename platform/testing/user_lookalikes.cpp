#include "platform/testing/user_lookalikes.h"

#include <gtest/gtest.h>

#include "platform/file_io/file_access.h"
#include "platform/file_io/path_delim.h"
#include "platform/file_io/temp_name.h"
#include "platform/testing/temp_folder.h"

namespace platform::testing {

UserLookalikes::UserLookalikes(const std::string& target) {
  const std::string folder = ExtractFilePath(target);
  const std::string name = target.substr(folder.size());
  PlantCommonOnes(folder, name);
  PlantSystemOnes(folder, name);
}

UserLookalikes::~UserLookalikes() = default;

void UserLookalikes::PlantCommonOnes(const std::string& folder, const std::string& name) {
  auto plant = [&](const std::string& entry) {
    // Windows takes ".Backup" and ".BACKUP" for one name: planted once.
    if (FileExists(folder + entry)) return;
    files_.emplace_back(folder + entry, "the user's " + entry);
    WriteUserFile(files_.back().first, files_.back().second);
  };
  // Backups and copies the user named so, after the name earlier versions
  // used and after our stem.
  for (const std::string& prefix : {".~" + name + ".", TempNameStem(name)}) {
    for (const char* end : {"Backup", "BACKUP", "copy01", "202405", "2024.05", "1.0", "bak", "0123abcd0000"})
      plant(prefix + end);
  }
  // A copy of one of ours renamed by one letter, and ours for another file.
  std::string renamed = TempNameFor(name, 0x5eed0001);
  renamed.back() = renamed.back() == '0' ? '1' : '0';
  plant(renamed);
  plant(TempNameFor(name + ".old", 0x5eed0002));
  // Exactly our form, but read-only.
  plant(TempNameFor(name, 0x5eed0003));
  SetReadOnly(files_.back().first, true);
  // Exactly our form, but a folder.
  folders_.push_back(folder + TempNameFor(name, 0x5eed0004));
  MakeUserFolder(folders_.back());
  WriteUserFile(folders_.back() + kPathDelim + "inside", "inside");
}

void UserLookalikes::ExpectIntact(const std::string& after) const {
  for (const auto& [path, bytes] : files_) EXPECT_EQ(ReadFile(path), bytes) << path << " after " << after;
  for (const std::string& path : folders_) {
    EXPECT_TRUE(DirectoryExists(path)) << path << " after " << after;
    EXPECT_EQ(ReadFile(path + kPathDelim + "inside"), "inside") << path << " after " << after;
  }
  ExpectSystemOnesIntact(after);
}

}  // namespace platform::testing
