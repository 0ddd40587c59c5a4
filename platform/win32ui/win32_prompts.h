#pragma once
// The real modal windows on Windows, answered by the user: MessageBoxW for
// the message, error and question boxes, GetOpenFileNameW/GetSaveFileNameW for the
// file dialogs and SHBrowseForFolderW for the folder picker.
#include "platform/app/prompts.h"

namespace platform {

class Win32Prompts : public Prompts {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  bool Ask(const std::string& caption, const std::string& text) override;
  std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;
};

}  // namespace platform
