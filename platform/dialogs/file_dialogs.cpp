#include "platform/dialogs/file_dialogs.h"

#include "platform/app/application.h"

namespace platform {

std::string WithDefaultExt(const std::string& name, const std::string& ext) {
  if (ext.empty()) return name;
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return has_ext ? name : name + "." + ext;
}

bool TFileDialog::Execute() {
  Files.clear();
  FileDialogRequest request;
  request.save = save_;
  request.title = Title;
  request.filter = Filter;
  request.default_ext = DefaultExt;
  request.initial_dir = InitialDir;
  request.file_name = FileName;
  request.multi_select = AllowMultiSelect;
  std::vector<std::string> chosen = Application().GetPrompts().ChooseFiles(request);
  if (chosen.empty()) return false;
  for (auto& path : chosen) Files.push_back(WithDefaultExt(path, DefaultExt));
  FileName = Files.front();
  return true;
}

void TBrowseFolderDlg::SelectFolder(const std::string& title, std::string& folder) {
  if (auto chosen = Application().GetPrompts().ChooseFolder(title)) folder = *chosen;
}

}  // namespace platform
