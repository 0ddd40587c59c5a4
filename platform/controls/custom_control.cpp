#include "platform/controls/custom_control.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"

namespace platform {

void TCustomControl::Refresh() {
  if (!Native() || !Native()->Showing()) {
    stale_ = true;
    return;
  }
  RunHandler([&] {
    stale_ = false;
    PaintPicture();
  });
  if (Native()) Native()->Repaint();
}

void TCustomControl::SetFramed(bool framed) {
  framed_ = framed;
  if (Native()) Native()->FramedChanged();
}

const TBitmap& TCustomControl::PictureForScreen() {
  const TBitmap& picture = Picture();
  if (stale_ || picture.Width() != Width() || picture.Height() != Height()) {
    stale_ = false;
    try {
      PaintPicture();
    } catch (const Exception& e) {
      ReportLater(e.Message());
    }
  }
  return Picture();
}

void TCustomControl::SetBounds(int left, int top, int width, int height) {
  if (width != Width() || height != Height()) stale_ = true;
  TWinControl::SetBounds(left, top, width, height);
}

void TCustomControl::PushTo(NativeControl& native) const {
  TWinControl::PushTo(native);
  native.FramedChanged();
}

TSunkenFrame SunkenFrameLines(int width, int height) {
  // The frame covers (-1, -1) to (width, height); the shadow frame shows
  // its top and left lines, the highlight frame its bottom and right lines.
  const int w = width + 2, h = height + 2;
  return {{
      {-1, -1, w - 1, 1, clBtnShadow},
      {-1, -1, 1, h - 1, clBtnShadow},
      {0, height, w - 1, 1, clBtnHighlight},
      {width, 0, 1, h - 1, clBtnHighlight},
  }};
}

}  // namespace platform
