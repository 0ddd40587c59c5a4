#pragma once
// A form: a top-level window holding controls. Its caption is the window
// title. OnCreate runs when the form's constructor calls Created (after all
// its controls exist), OnShow when it is first shown, before it can be
// seen; OnCloseQuery before it closes, OnClose when it is closed.
// OnDropFiles gets the files dropped on the window, and the files the
// program was started with; OnFilesHanded the files of later starts of the
// program that handed them to this one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/native_maker.h"

namespace platform {

enum TFormBorderStyle { bsSizeable, bsSingleFixed };
enum TPosition { poDesigned, poScreenCenter };

// Where a request to close a form comes from: the user at the window (its
// close button, the system menu, Alt+F4), who can be asked, or outside (the
// program itself, another program, the end of the session), which cannot
// wait for an answer.
enum class TCloseFrom { kUser, kOutside };

class TForm : public TWinControl {
 public:
  TForm() { SetVisible(false); }
  ~TForm() override;
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.Form(*this); }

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
  // Asked before the form closes: false keeps it open. A close from outside
  // closes it whatever the answer (the handler ends what it must first).
  std::function<bool(TCloseFrom from)> OnCloseQuery;
  // Files dropped on the window (paths, in the order the system gives
  // them): folders and files alike, as they were dropped. A form without
  // it takes no drops.
  std::function<void(const std::vector<std::string>& paths)> OnDropFiles;

  // The files the program was started with ("open with"): handed to
  // OnDropFiles once, right after the first-show event, unless that event
  // closed the form.
  void SetStartFiles(std::vector<std::string> paths) { start_files_ = std::move(paths); }

  // Files that later starts of the program handed to this one (full paths,
  // in the order they came): held until the start files have been handed
  // to OnDropFiles, then given to OnFilesHanded; dropped once the form has
  // been closed.
  std::function<void(const std::vector<std::string>& paths)> OnFilesHanded;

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
  // Whether the form may close now (runs OnCloseQuery); true for a close
  // from outside. No error escapes (an error keeps the form open when the
  // user asked).
  bool CloseQuery(TCloseFrom from);
  // Files were dropped on the window: runs OnDropFiles. No error escapes.
  void FilesDropped(const std::vector<std::string>& paths);
  // Another start of the program handed these files (see OnFilesHanded).
  void FilesHanded(const std::vector<std::string>& paths);
  // Closed once it had been shown: it takes no handed files any more.
  bool HasClosed() const { return has_closed_; }

  // The classic frame: each side and the caption, in pixels.
  static int FrameWidth(TFormBorderStyle style) { return style == bsSizeable ? 4 : 3; }
  static constexpr int kCaptionHeight = 19;

 private:
  void CreateNatives(TWinControl& container);
  void FocusFirst();
  // Hands the start files, then the files of later starts that came
  // meanwhile, to the form's handlers.
  void TakeStartFiles();

  TFormBorderStyle border_style_ = bsSizeable;
  TPosition position_ = poDesigned;
  TColor color_ = clBtnFace;
  bool shown_once_ = false;
  bool open_ = false;
  bool natives_made_ = false;
  bool close_asked_ = false;
  bool has_closed_ = false;
  bool leaving_ = false;  // a close from outside was told
  bool takes_handed_ = false;  // the start files have been handed on
  std::vector<std::string> start_files_;
  std::vector<std::string> handed_early_;
  // Lives as long as the form: a task posted to the face by the form runs
  // only while it does.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The order the tab key visits the form's controls: each container's tab
// stops by TabOrder (ties by the order they were added), the controls of a
// tab stop that takes no focus itself (a group box) in its place, hidden
// controls included (a face skips what cannot be seen).
std::vector<TWinControl*> TabChain(const TWinControl& root);

}  // namespace platform
