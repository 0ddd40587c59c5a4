#pragma once
// The Win32 face of our controls: each control becomes a classic Windows
// control made with the Unicode (W) calls; property changes go to it and
// its notifications go to the control. The classic controls keep the
// typing limit and the line rules themselves; each typed character goes
// through the control's key filter (WM_CHAR). While it lives it is the
// program's face and GDI draws the canvases' text. Windows only.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/face.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_prompts.h"

namespace platform {

class Win32Face : public Face {
 public:
  Win32Face();
  ~Win32Face() override;

  std::unique_ptr<NativeControl> CreateNative(TControl& control) override;
  void SetTabChain(const std::vector<TWinControl*>& chain) override;
  void Run(TForm& main) override;
  void ProcessMessages() override;
  void Post(std::function<void()> task) override;
  const TFontEngine& FontEngine() const override;
  Prompts& RealPrompts() override { return prompts_; }

 private:
  Win32Prompts prompts_;
  HWND message_window_ = nullptr;  // the face's own messages
  std::vector<std::function<void()>> posted_;  // run at the face's next message
  bool quit_pending_ = false;  // a quit seen while a handler was running
  int quit_code_ = 0;
  friend struct FaceMessages;
};

}  // namespace platform
