#pragma once
// The seam between our controls and a window system. A face makes one
// native control for each of our controls, pushes property changes into
// it, reads back what the user changed, and forwards the native events to
// the control (the calls listed under "What a face calls" in control.h,
// form.h and custom_control.h). A face holds only native calls: every
// handler, layout value and control rule lives in the controls.
//
// Faces: the Qt face (platform/qtui/qt_face.h) and, on Windows, the Win32
// face. Without a face (handler tests) the controls keep every value
// themselves and a form's Show and Close act at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/font.h"

namespace platform {

class Prompts;
class TControl;
class TFontEngine;
class TForm;
class TWinControl;

// One native control, made by the face for one of our controls. The
// control owns it and calls it only while it exists. Texts are 1251.
class NativeControl {
 public:
  virtual ~NativeControl() = default;

  // Every kind. For a form the bounds are its outer place and size; the
  // client size is the form's own ClientWidth/ClientHeight.
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetFont(const TFont& font) = 0;
  virtual void SetHint(const std::string& hint, bool show) = 0;
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;

  // What only some kinds have; the others leave these defaults, the same
  // on every face. Forms, buttons, check boxes, labels, group boxes and
  // edits: the caption, or an edit's text (a memo's lines joined by CR LF).
  virtual void SetText(const std::string& /*text*/) {}
  virtual std::string Text() const { return {}; }
  // Check boxes.
  virtual void SetChecked(bool /*checked*/) {}
  virtual bool Checked() const { return false; }
  // Drop-down lists and list boxes: the items are the program's; the
  // selection is the user's too.
  virtual void SetItems(const std::vector<std::string>& /*items*/) {}
  virtual void DeleteItem(int /*index*/) {}
  virtual void SetItemIndex(int /*index*/) {}
  virtual int ItemIndex() const { return -1; }
  virtual void SetSelected(int /*index*/, bool /*selected*/) {}
  virtual bool Selected(int /*index*/) const { return false; }
  // Forms: close (asked for now, done when the face next handles
  // messages). A form is shown through SetVisible; the face calls
  // TForm::AboutToShow before the window is first seen.
  virtual void Close() {}
  // Self-painted controls: paint now and put the picture on the screen
  // before returning; Showing tells whether the control can be seen;
  // the control's Framed changed (the face reads it from the control).
  virtual void Repaint() {}
  virtual bool Showing() const { return false; }
  virtual void FramedChanged() {}
};

class Face {
 public:
  virtual ~Face() = default;
  // Makes the native control for control; the native control of its
  // parent exists already. Called by TForm::Show, parents first, in
  // creation order.
  virtual std::unique_ptr<NativeControl> CreateNative(TControl& control) = 0;
  // The order in which the tab key visits a form's controls (TabChain).
  virtual void SetTabChain(const std::vector<TWinControl*>& chain) = 0;
  // Shows the main form and handles messages until it is closed.
  virtual void Run(TForm& main) = 0;
  // Handles every pending message, then returns.
  virtual void ProcessMessages() = 0;
  // Runs task once, when the face next handles messages (from its message
  // loop or ProcessMessages), not from inside the call that posts it.
  virtual void Post(std::function<void()> task) = 0;
  // The window system's text rasteriser, which the canvases draw with.
  virtual const TFontEngine& FontEngine() const = 0;
  // The window system's real modal windows. The start-up makes them the
  // application's prompts; a test answers the prompts itself.
  virtual Prompts& RealPrompts() = 0;
};

// The face the program runs on; nullptr (the default) for none. Setting
// one is the one way a face comes in: the canvases draw text with its
// FontEngine and Application().ProcessMessages() calls its
// ProcessMessages; nullptr takes both back (the block font, no messages).
Face* CurrentFace();
void SetFace(Face* face);

// Shows an error in the error display once the face handles messages again
// (a paint the system asked for cannot open a box); at once without a face.
// One report waits at a time: errors reported while one waits are dropped,
// so a paint that fails at every repaint opens one box, not a stream.
void ReportLater(const std::string& message);

}  // namespace platform
