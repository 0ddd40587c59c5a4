#include "platform/file_io/whole_file.h"

#include "platform/file_io/replacement_file.h"

namespace platform {

int ReplaceFileWhole(const std::string& path, std::string_view data) {
  ReplacementFile file;
  if (const int err = file.Open(path)) return err;
  if (const int err = file.Write(data.data(), data.size())) return err;
  return file.Commit();
}

}  // namespace platform
