// The running strip: the fore texture drawn once, shifted by StripOffset,
// with the part reaching beyond the far end of the bar drawn again at its
// start, in whole multiples of RuningStep.
#include "tunepack/gauge/kro_gauge_core.h"

using platform::TBitmap;
using platform::TCanvas;
using platform::TRect;

void TKroGaugeCore::PaintRunningStrip(TBitmap& image, const TRect& r) {
  if (runing_step_ < 1) return;
  TBitmap& t = texture_on_fore_;
  t.SetTransparent(transparent_fore_);
  if (t.Empty()) return;
  const int tw = t.Width();
  const int th = t.Height();
  TCanvas& c = image.Canvas();
  c.SetCopyMode(platform::cmSrcCopy);

  TBitmap wrap;
  int wrap_x, wrap_y, n, full;
  if (kind_ == kgkHorizontalBar) {
    c.Draw(r.Left + strip_offset_, r.Top, t);
    full = tw / runing_step_;
    n = (tw + r.Left + strip_offset_ - r.Right) / runing_step_;
    if (n <= 0) return;
    const int ww = runing_step_ * n;
    wrap.SetSize(ww, th);
    wrap.Canvas().CopyRect({0, 0, ww, th}, t.Canvas(), {tw - ww, 0, tw, th});
    wrap_x = r.Left;
    wrap_y = r.Top;
  } else {
    const int top = r.Bottom - strip_offset_ - th;
    c.Draw(r.Left, top, t);
    full = th / runing_step_;
    n = (r.Top - top) / runing_step_;
    if (n <= 0) return;
    const int wh = runing_step_ * n;
    wrap.SetSize(tw, wh);
    wrap.Canvas().CopyRect({0, 0, tw, wh}, t.Canvas(), {0, 0, tw, wh});
    wrap_x = r.Left;
    wrap_y = r.Bottom - wh;
  }
  wrap.SetTransparent(transparent_fore_);
  c.Draw(wrap_x, wrap_y, wrap);
  if (n >= full) strip_offset_ = 0;
}
