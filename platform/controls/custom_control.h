#pragma once
// A control that paints itself: it composes its whole look into an
// off-screen picture, and the face puts that picture on the screen in one
// copy. Refresh repaints synchronously: the picture is on the screen before
// it returns. A control that cannot be seen is marked stale and painted
// when the face next needs its picture. An error while painting goes to the
// error display and the previous picture stays.
#include <optional>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/controls/control.h"
#include "platform/controls/native_maker.h"

namespace platform {

class TCustomControl : public TWinControl {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.Custom(*this); }

  // Paint now and show it (see above).
  void Refresh();

  // A sunken one-pixel frame drawn by the container just outside the
  // control (SunkenFrameLines).
  bool Framed() const { return framed_; }
  void SetFramed(bool framed);
  // Whether the frame is drawn: the control is framed, sits in a container
  // and is not hidden itself (a hidden container hides the frame with the
  // control, as it holds both).
  bool ShowsFrame() const { return framed_ && Parent() && Visible(); }

  // What a face calls from its paint: the picture to copy to the screen,
  // composed afresh when it is stale or not of the control's size. A paint
  // error is handed to ReportLater (face.h). The picture may be smaller
  // than the control when it was never painted: the face fills the rest
  // with BackgroundColor.
  const TBitmap& PictureForScreen();
  virtual TColor BackgroundColor() const { return clWhite; }

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  // Composes the picture; may raise a platform error.
  virtual void PaintPicture() = 0;
  virtual const TBitmap& Picture() const = 0;
  void PushTo(NativeControl& native) const override;

 private:
  bool stale_ = true;
  bool framed_ = false;
};

// The lines of the sunken frame around a control of width x height, in the
// container's coordinates relative to the control's top-left corner: a
// shadow line along the top and left, a highlight line along the bottom
// and right, one pixel outside the control; the top-right and bottom-left
// corner pixels are left alone.
struct TFrameLine {
  int left, top, width, height;
  TColor color;
};
struct TSunkenFrame {
  TFrameLine lines[4];
};
TSunkenFrame SunkenFrameLines(int width, int height);

}  // namespace platform
