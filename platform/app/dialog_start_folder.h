#pragma once
// Where an open or save dialog starts, as Windows' own dialogs choose it
// (Windows 7 and later): once the user has confirmed a file in a dialog of
// the session, a dialog asked to start where the program's first dialog
// started goes to the folder of the last confirmed choice instead, with the
// proposed file name moved there; a dialog the program sent elsewhere since
// starts where it was sent. A face whose dialogs do not do this themselves
// (the Qt face) keeps one of these for the session.
#include <optional>
#include <string>
#include <vector>

#include "platform/app/prompts.h"

namespace platform {

class DialogStartFolder {
 public:
  // The request as the dialog is to be shown.
  FileDialogRequest Apply(FileDialogRequest request);
  // The paths the user confirmed in the dialog (none when cancelled).
  void Confirmed(const std::vector<std::string>& paths);

 private:
  std::optional<std::string> first_initial_dir_;
  std::string last_folder_;  // with its trailing separator
};

}  // namespace platform
