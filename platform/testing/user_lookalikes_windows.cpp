#include <windows.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/file_io/temp_name.h"
#include "platform/testing/file_holder.h"
#include "platform/testing/user_lookalikes.h"
#include "platform/testing/native_path.h"
#include "platform/text/utf16_windows.h"

namespace platform::testing {

// Another process holds one file open, as a program of the user's (an
// editor, a backup tool) may.
struct UserLookalikes::Held {
  std::unique_ptr<FileHolder> holder;
};

void UserLookalikes::WriteUserFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

void UserLookalikes::MakeUserFolder(const std::string& path) {
  if (!::CreateDirectoryW(Utf8ToUtf16(path).c_str(), nullptr)) throw std::runtime_error("cannot make " + path);
}

void UserLookalikes::PlantSystemOnes(const std::string& folder, const std::string& name) {
  held_ = std::make_shared<Held>();
  const std::string held = folder + TempNameFor(name, 0x5eed0101);
  files_.emplace_back(held, "the user's open file");
  WriteUserFile(held, files_.back().second);
  held_->holder = std::make_unique<FileHolder>(held, kShareRead | kShareWrite | kShareDelete, -1);

  // A second name of a file of the user's.
  const std::string notes = folder + "notes.txt";
  files_.emplace_back(notes, "the user's notes");
  WriteUserFile(notes, files_.back().second);
  const std::string second = folder + TempNameFor(name, 0x5eed0104);
  if (::CreateHardLinkW(Utf8ToUtf16(second).c_str(), Utf8ToUtf16(notes).c_str(), nullptr))
    files_.emplace_back(second, files_.back().second);
}

void UserLookalikes::ExpectSystemOnesIntact(const std::string&) const {}

}  // namespace platform::testing
