#pragma once
// Inside the Win32 face: a native control is a window. Every kind keeps its
// window here, knows its control, and takes the notifications its parent
// receives (WM_COMMAND) and the messages sent to the window itself
// (subclassed).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/win32ui/win32_api.h"

namespace platform {

class TCheckBox;
class TCustomControl;
class TEdit;
class TMemo;

class Win32Native : public NativeControl {
 public:
  Win32Native(TControl& control, HWND window);
  ~Win32Native() override;

  HWND Window() const { return window_; }
  TControl& Control() const { return control_; }

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetFont(const TFont& font) override;
  void SetHint(const std::string& hint, bool show) override;
  void SetFocus() override;
  bool Focused() const override;

  // A notification code of WM_COMMAND sent about this window.
  virtual void Command(int /*code*/) {}
  // Draws an item of an owner-drawn window (WM_DRAWITEM sent about it):
  // true when drawn.
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  // A WM_NOTIFY notification sent about this window: true when handled,
  // with its result.
  virtual bool Notify(const NMHDR& /*header*/, std::intptr_t& /*result*/) { return false; }
  // A message sent to the window: true when handled, with its result.
  virtual bool Message(unsigned /*message*/, std::uintptr_t /*wparam*/, std::intptr_t /*lparam*/,
                       std::intptr_t& /*result*/) {
    return false;
  }
  // What only some kinds are, asked of each native control so that no code
  // asks what kind a control is: a form handles the dialog keys of its
  // windows (the tab key) and gives its children their background colour;
  // a bevel lies below the other controls of its container; a self-painted
  // control may have its sunken frame drawn by its container.
  virtual bool HandlesDialogKeys() const { return false; }
  virtual bool ColoursChildren(TColor& /*colour*/) const { return false; }
  virtual bool LiesUnderneath() const { return false; }
  virtual bool ShowsFrame() const { return false; }
  // Passes a message on to the window's own procedure.
  std::intptr_t Original(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

 protected:
  // Standard controls are subclassed so that Message sees their messages.
  void Subclass();

 private:
  TControl& control_;
  HWND window_;
  bool subclassed_ = false;
};

// A window whose text is its caption or its content: forms, buttons, check
// boxes, labels, group boxes and edits.
class Win32TextNative : public Win32Native {
 public:
  using Win32Native::Win32Native;
  void SetText(const std::string& text) override;
  std::string Text() const override;
};

// The native control of a window we made, nullptr for any other window.
Win32Native* NativeOf(HWND window);
// The window that shows a control, nullptr while it has none (tests drive
// the controls through it, platform/win32ui/tests/win32_test_support.h).
HWND Win32Window(const TControl& control);
// The window of a control's parent; nullptr for a form.
HWND ParentWindow(const TControl& control);
// A child window of a system class for control, at its place, hidden.
HWND CreateChild(const wchar_t* window_class, unsigned long style, unsigned long ex_style, const TControl& control);

// What a container (a form or a group box) does for its children: passes
// WM_COMMAND on to the child's native control and gives the statics and
// buttons the container's background. True when handled.
bool ContainerMessage(HWND container, unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
                      std::intptr_t& result);
// Draws the sunken frames of the container's framed self-painted children.
void PaintChildFrames(HWND container, HDC dc);
// Repaints the part of the container a child's frame covers.
void InvalidateFrame(HWND child);

// The background brush of windows in a form of that colour.
HBRUSH BackgroundBrush(TColor color);
// The background brush of the form that holds window (the button face
// when it is in none of ours).
HBRUSH FormBrush(HWND window);

std::unique_ptr<NativeControl> MakeFormNative(TForm& form);
// The window of the form a modal box belongs to: the active window when it
// is one of our forms, otherwise the first of them that is visible;
// nullptr for none.
HWND ActiveFormWindow();
// Puts the bevels among the windows of container and of the windows in it
// below every other window there, an earlier one below a later one; done
// once all the form's controls are made (each new window goes below those
// made before, and the tab chain moves only the tab stops).
void LayBevelsUnderneath(HWND container);
std::unique_ptr<NativeControl> MakeEditNative(TEdit& edit);
std::unique_ptr<NativeControl> MakeMemoNative(TMemo& memo);
std::unique_ptr<NativeControl> MakeCheckBoxNative(TCheckBox& box);
std::unique_ptr<NativeControl> MakeCustomNative(TCustomControl& control);

// The face's module instance.
HINSTANCE ModuleInstance();
// Registers one of our window classes (no background brush: its windows
// paint all of themselves) the first time.
void RegisterWindowClass(const wchar_t* name, WNDPROC proc);
// Fills a BITMAPINFO for a 32-bit picture stored from the top row down.
void FillTopDownInfo(BITMAPINFO& info, int width, int height);

}  // namespace platform
