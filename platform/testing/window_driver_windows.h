#pragma once
// Drives a real program's windows from another process, through window
// messages only, as the end-to-end tests of the packaged programs do: start
// the program, find its window by caption, find controls by class and
// caption or by tab order, answer its dialog boxes, see it end.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The system's window handle (HWND), declared here so that this header
// needs no windows.h.
struct HWND__;

namespace platform::testing {

using HWND = ::HWND__*;

// A Unix path as Wine's drive Z: shows it ("/a/b" -> "Z:\a\b").
std::string WinePath(const std::string& unix_path);

// The UTF-16 text of a window (a control's caption or contents).
std::wstring WindowText(HWND window);
// The window's class name ("Edit", "Button", "#32770", ...).
std::wstring ClassOf(HWND window);

// Every window below parent (children of children too) of class
// window_class whose caption is text.
HWND FindDescendant(HWND parent, const wchar_t* window_class, const std::wstring& text);
HWND FindDescendant(HWND parent, const wchar_t* window_class);

// Keeps asking found() until it gives a window or the time is up.
HWND WaitFor(const std::function<HWND()>& found, std::chrono::milliseconds limit);

// The control that the Tab key moves to after control in form.
HWND NextTabStop(HWND form, HWND control);

// Sets a drop-down's selection as a click would, with the CBN_SELCHANGE
// notice to its parent.
void ChooseItem(HWND combo, int position);

// Presses keys (virtual-key codes) together on the keyboard and lets them
// go in the reverse order, as a user does: {VK_MENU, VK_F4} is Alt+F4. They
// reach the window that has the keyboard, whatever program it belongs to.
void PressKeys(const std::vector<unsigned short>& keys);

// One program started for a test; ended at the test's end if it still runs.
class DrivenProgram {
 public:
  // Starts exe (UTF-8 path) in folder (its own folder when empty), with
  // the arguments (UTF-8), each quoted on its command line.
  explicit DrivenProgram(const std::string& exe, const std::string& folder = "",
                         const std::vector<std::string>& arguments = {});
  ~DrivenProgram();
  DrivenProgram(const DrivenProgram&) = delete;
  DrivenProgram& operator=(const DrivenProgram&) = delete;

  bool Started() const { return process_ != nullptr; }
  // The program's visible top-level window titled caption, once it is
  // there (nullptr when the time ran out or the program ended first).
  HWND WaitForWindow(const std::wstring& caption, std::chrono::milliseconds limit);
  // A visible dialog box of the program (class #32770) that holds a
  // control of class "Static" with text, or any when text is empty.
  HWND Dialog(const std::wstring& text = L"") const;
  HWND WaitForDialog(const std::wstring& text, std::chrono::milliseconds limit);
  // Texts of the program's visible dialog boxes, to name in a failure.
  std::vector<std::wstring> DialogTexts() const;
  // Waits until the program has ended; its exit code, or -1 when it still
  // runs after limit.
  long WaitForEnd(std::chrono::milliseconds limit);

 private:
  std::vector<HWND> TopWindows() const;

  void* process_ = nullptr;
  unsigned long thread_id_ = 0;
};

}  // namespace platform::testing
