#pragma once
// The real modal windows, answered by the user. The open and save dialogs
// return to the folder of the last confirmed choice while this lives (one
// for the session), as Windows' own dialogs do.
#include <QString>

#include "platform/app/dialog_start_folder.h"
#include "platform/app/prompts.h"

namespace platform {

class QtPrompts : public Prompts {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  bool Ask(const std::string& caption, const std::string& text) override;
  std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;

 private:
  DialogStartFolder start_folder_;
};

// "name|patterns|name|patterns" as Qt's "name (patterns);;name (patterns)";
// "*.*" becomes "*", since it means every file.
QString QtFilter(const std::string& filter);

}  // namespace platform
