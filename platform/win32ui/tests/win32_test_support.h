#pragma once
// What the Win32 window tests do to a control's window: find it, read its
// text, type into it through WM_CHAR, paste into it, click it, drop files
// on it, and print its pixels into a memory picture.
#include <functional>
#include <string>
#include <vector>

#include "platform/win32ui/win32_api.h"

namespace platform {

class TControl;

namespace win32_testing {

// The window that shows control (nullptr while it has none).
HWND Window(const TControl& control);

// The window's text as the system holds it (UTF-16).
std::wstring WindowText(HWND window);
// The control's window text in code page 1251, "?" for what 1251 lacks.
std::string Shown(const TControl& control);

// Types each UTF-16 unit as the keyboard's WM_CHAR.
void Type(const TControl& control, const std::wstring& typed);
// Puts text on the clipboard (a failed clipboard fails the test).
void PutOnClipboard(const std::wstring& text);
// Puts text on the clipboard and pastes it into the control.
void Paste(const TControl& control, const std::wstring& text);
// Handles this thread's messages for about ms milliseconds.
void PumpMessagesFor(unsigned long ms);
// Presses and lets go of a key on the keyboard (a virtual-key code; it
// reaches the window that has the keyboard), then handles messages until
// reached() holds, about two seconds at most; whether it came to hold.
bool KeyReaches(unsigned short key, const std::function<bool()>& reached);
// The same with keys held down together and let go in the reverse order
// ({VK_CONTROL, 'A'} is Ctrl+A).
bool KeysReach(const std::vector<unsigned short>& keys, const std::function<bool()>& reached);
// The form minimised with its title bar's button, then restored and
// brought to the front as a click on its taskbar button does, with the
// messages between handled.
void MinimiseAndRestore(HWND form);
// A click of a button or check box (BM_CLICK).
void Click(const TControl& control);
// Drops the files on a form as Explorer does: WM_DROPFILES with a real
// DROPFILES block of UTF-16 paths. False when the form's window does not
// accept dropped files.
bool DropFiles(const TControl& form, const std::vector<std::wstring>& paths);

// The window's client pixels, printed into a memory picture; with
// background, the window erases its background first.
class Printed {
 public:
  enum class Background { kLeft, kErased };
  explicit Printed(HWND window, Background background = Background::kLeft);
  ~Printed();
  Printed(const Printed&) = delete;
  Printed& operator=(const Printed&) = delete;
  // The pixel as a COLORREF.
  unsigned long At(int x, int y) const;

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

}  // namespace win32_testing
}  // namespace platform
