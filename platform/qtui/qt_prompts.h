#pragma once
// The real modal windows, answered by the user.
#include <QString>

#include "platform/app/prompts.h"

namespace platform {

class QtPrompts : public Prompts {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  bool Ask(const std::string& caption, const std::string& text) override;
  std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;
};

// "name|patterns|name|patterns" as Qt's "name (patterns);;name (patterns)";
// "*.*" becomes "*", since it means every file.
QString QtFilter(const std::string& filter);

}  // namespace platform
