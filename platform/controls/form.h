#pragma once
// A form: a top-level window holding controls. Its caption is the window
// title. OnCreate runs when the form's constructor calls Created (after all
// its controls exist), OnShow when it is first shown, before it can be
// seen; OnClose when it is closed. OnDropFiles gets the files dropped on
// the window, and the files the program was started with.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace platform {

enum TFormBorderStyle { bsSizeable, bsSingleFixed };
enum TPosition { poDesigned, poScreenCenter };

class TForm : public TWinControl {
 public:
  TForm() : TWinControl(ControlKind::Form) { SetVisible(false); }
  ~TForm() override;

  // Left/Top/Width/Height are the outer place and size; the client area is
  // smaller by the classic frame and caption of the border style.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style) { border_style_ = style; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // The background colour (clBtnFace by default).
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

  std::function<void()> OnCreate;
  std::function<void()> OnShow;
  std::function<void()> OnClose;
  // Files dropped on the window (paths, in the order the system gives
  // them): folders and files alike, as they were dropped. A form without
  // it takes no drops.
  std::function<void(const std::vector<std::string>& paths)> OnDropFiles;

  // The files the program was started with ("open with"): handed to
  // OnDropFiles once, right after the first-show event, unless that event
  // closed the form.
  void SetStartFiles(std::vector<std::string> paths) { start_files_ = std::move(paths); }

  // Makes the native controls when a face is there (the first time), then
  // shows the form. Without a face: the first-show event, then visible.
  void Show();
  // Closes the form: at once without a face, else when the face next
  // handles messages.
  void Close();
  bool Showing() const;

  // The control that holds the focus, nullptr for none.
  TWinControl* ActiveControl() const;

  // What the form's constructor calls last: runs OnCreate.
  void Created();

  // What a face calls: the window is about to be seen (runs OnShow the
  // first time) and the window closed (runs OnClose). No error escapes.
  void AboutToShow();
  void Closed();
  // Files were dropped on the window: runs OnDropFiles. No error escapes.
  void FilesDropped(const std::vector<std::string>& paths);

  // The classic frame: each side and the caption, in pixels.
  static int FrameWidth(TFormBorderStyle style) { return style == bsSizeable ? 4 : 3; }
  static constexpr int kCaptionHeight = 19;

 private:
  void CreateNatives(TWinControl& container);

  TFormBorderStyle border_style_ = bsSizeable;
  TPosition position_ = poDesigned;
  TColor color_ = clBtnFace;
  bool shown_once_ = false;
  bool open_ = false;
  bool natives_made_ = false;
  bool close_asked_ = false;
  std::vector<std::string> start_files_;
};

// The order the tab key visits the form's controls: each container's tab
// stops by TabOrder (ties by the order they were added), a group box's own
// controls in its place (the group box itself takes no focus), hidden
// controls included (a face skips what cannot be seen).
std::vector<TWinControl*> TabChain(const TWinControl& root);

}  // namespace platform
