#pragma once
// The modal windows through which a tool talks to its user: message box,
// error box, file dialogs and the folder picker. The program answers them
// with the real windows of its face (qtui/qt_prompts.h on the Qt face,
// win32ui/win32_prompts.h on the Win32 face); a test answers them itself
// (testing/recording_prompts.h). Texts are 1251; paths are in the system's
// encoding.
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileDialogRequest {
  bool save = false;          // a save dialog; otherwise an open dialog
  std::string title;          // 1251; empty for the platform's own title
  std::string filter;         // 1251, "name|patterns|name|patterns..."
  std::string default_ext;    // without the dot
  std::string initial_dir;    // path
  std::string file_name;      // path proposed in the dialog
  bool multi_select = false;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Modal box: the text, one OK button, no icon, the caption; centred.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
  // Modal error box: the text, one OK button, the stop icon, the caption.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // Modal question box: the text, the buttons Yes and No (No when the box
  // is closed otherwise), the question icon, the caption; centred. True for
  // Yes.
  virtual bool Ask(const std::string& caption, const std::string& text) = 0;
  // The confirmed paths in the dialog's order (exactly one unless
  // multi_select); empty when the user cancelled.
  virtual std::vector<std::string> ChooseFiles(const FileDialogRequest& request) = 0;
  // The folder the user confirmed, or nothing when the picker was dismissed.
  virtual std::optional<std::string> ChooseFolder(const std::string& title) = 0;
};

}  // namespace platform
