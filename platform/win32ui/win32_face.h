#pragma once
// The Win32 face of our controls: each control becomes a classic Windows
// control made with the Unicode (W) calls; property changes go to it and
// its notifications go to the control. The classic controls keep the
// typing limit and the line rules themselves; each typed character goes
// through the control's key filter (WM_CHAR). While it lives it is the
// program's face and GDI draws the canvases' text. Windows only; this
// header needs no windows.h.
#include <string>
#include <vector>

#include "platform/controls/face.h"

namespace platform {

class Win32Face : public Face {
 public:
  Win32Face();
  ~Win32Face() override;

  std::unique_ptr<NativeControl> CreateNative(TControl& control) override;
  void SetTabChain(TForm& form, const std::vector<TWinControl*>& chain) override;
  void Run(TForm& main) override;
  void ProcessMessages() override;
  void ReportLater(const std::string& message) override;

 private:
  void* message_window_ = nullptr;  // HWND of the face's own messages
  std::string pending_report_;
  bool report_pending_ = false;
  bool quit_pending_ = false;  // a quit seen while a handler was running
  int quit_code_ = 0;
  friend struct FaceMessages;
};

// The window (an HWND) that shows a control, nullptr while it has none
// (tests drive the controls through it).
void* Win32Window(const TControl& control);

}  // namespace platform
