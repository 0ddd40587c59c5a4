#pragma once
// The open and save dialogs and the folder picker as a window holds them:
// they keep their settings between uses, and the remembered file name is
// proposed again next time. Showing them goes through the application's
// prompts, so tests can answer them.
#include <string>
#include <vector>

namespace platform {

class TFileDialog {
 public:
  std::string Title;       // 1251
  std::string Filter;      // 1251, "name|patterns|..."
  std::string DefaultExt;  // appended (with a dot) to a name given without extension
  std::string InitialDir;  // path
  std::string FileName;    // path: proposed, then the confirmed one
  bool AllowMultiSelect = false;
  // The confirmed files; emptied each time the dialog is shown.
  std::vector<std::string> Files;

  // Shows the dialog modally; true when the user confirmed a file.
  bool Execute();

 protected:
  explicit TFileDialog(bool save) : save_(save) {}

 private:
  bool save_;
};

class TOpenDialog : public TFileDialog {
 public:
  TOpenDialog() : TFileDialog(false) {}
};

class TSaveDialog : public TFileDialog {
 public:
  TSaveDialog() : TFileDialog(true) {}
};

// The folder picker: asks for a folder; on confirmation folder becomes its
// path, otherwise folder is left as it was.
class TBrowseFolderDlg {
 public:
  void SelectFolder(const std::string& title, std::string& folder);
};

// name + "." + ext when the file name part of name has no extension.
std::string WithDefaultExt(const std::string& name, const std::string& ext);

}  // namespace platform
