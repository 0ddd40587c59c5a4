#include "platform/app/dialog_start_folder.h"

namespace platform {
namespace {

// The length of the folder part of a path, its last separator included.
size_t FolderLength(const std::string& path) {
  const size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

FileDialogRequest DialogStartFolder::Apply(FileDialogRequest request) {
  if (!first_initial_dir_) first_initial_dir_ = request.initial_dir;
  if (last_folder_.empty() || request.initial_dir != *first_initial_dir_) return request;
  request.initial_dir = last_folder_;
  if (!request.file_name.empty())
    request.file_name = last_folder_ + request.file_name.substr(FolderLength(request.file_name));
  return request;
}

void DialogStartFolder::Confirmed(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  const size_t length = FolderLength(paths.front());
  if (length > 0) last_folder_ = paths.front().substr(0, length);
}

}  // namespace platform
