// The two bar kinds: background, fill in ForeColor or a texture, end caps
// and blocks.
#include <algorithm>

#include "tunepack/gauge/kro_gauge_core.h"
#include "tunepack/gauge/percent_math.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::TRect;

namespace {

void FillSolid(TCanvas& c, const TRect& rect, TColor color) {
  c.Brush().SetBitmap(nullptr);
  c.Brush().SetColor(color);
  c.FillRect(rect);
}

void FillPattern(TCanvas& c, const TRect& rect, const TBitmap& pattern) {
  c.Brush().SetBitmap(&pattern);
  c.FillRect(rect);
  c.Brush().SetBitmap(nullptr);
}

// Copies a block of pixels between images of the same kind, clipped to both.
void CopyBlock(const TBitmap& from, int fx, int fy, TBitmap& to, int tx, int ty, int w, int h) {
  to.Canvas().SetCopyMode(platform::cmSrcCopy);
  to.Canvas().CopyRect({tx, ty, tx + w, ty + h}, from.Canvas(), {fx, fy, fx + w, fy + h});
}

}  // namespace

void TKroGaugeCore::PaintBar(TBitmap& image, const TRect& r) {
  fill_length_ = 0;
  block_length_ = 0;
  const int sx = r.Right - r.Left + 1;
  const int sy = r.Bottom - r.Top + 1;
  TCanvas& c = image.Canvas();
  SelectBackground(c);
  c.FillRect(r);
  c.Brush().SetBitmap(nullptr);
  if (running_strip_) {
    PaintRunningStrip(image, r);
    return;
  }

  const bool horizontal = kind_ == kgkHorizontalBar;
  const int length = horizontal ? sx : sy;
  int f = ScaleByPercent(FilledPercent(), length);
  if (f > length) f = horizontal ? sx : sy - 1;
  fill_length_ = f;
  if (f <= 0) return;

  if (texture_on_fore_.Empty()) {
    FillSolid(c, horizontal ? TRect{r.Left, r.Top, f, sy} : TRect{r.Left, sy - f, sx, sy}, fore_color_);
    return;
  }

  // An image without pixels shows nothing: only the lengths are worked out,
  // and no capped image as long as the fill is made.
  if (image.Empty()) {
    if (horizontal && edge_ > 0) fill_length_ = std::min(fill_length_, ClientWidth());
    block_length_ = BlockLength(fill_length_, length);
    return;
  }

  const TBitmap* pattern = transparent_fore_ ? &fore_tile_ : &texture_on_fore_;
  if (horizontal && edge_ > 0) {
    BuildCappedFore();
    if (transparent_fore_)
      BuildForeTile(capped_fore_);
    else
      pattern = &capped_fore_;
  }

  block_length_ = BlockLength(fill_length_, length);

  if (horizontal) {
    FillPattern(c, {r.Left, r.Top, block_length_, sy}, *pattern);
  } else if (edge_ > 0) {
    BuildCappedFore();
    capped_fore_.SetTransparent(transparent_fore_);
    c.SetCopyMode(platform::cmSrcCopy);
    c.Draw(0, sy - block_length_, capped_fore_);
  } else {
    FillPattern(c, {r.Left, sy - block_length_, sx, sy}, *pattern);
  }
}

// The fill rounded down to whole blocks, unless it is the whole length.
int TKroGaugeCore::BlockLength(int fill, int length) const {
  if (!fore_as_blocks_) return fill;
  const int b = fore_block_size_ != 0 ? fore_block_size_
                                      : (kind_ == kgkHorizontalBar ? texture_on_fore_.Width() : texture_on_fore_.Height());
  // Without a block length (no size and no texture extent) the fill is not rounded.
  if (b == 0 || fill == length) return fill;
  return (fill / b) * b;
}

// The fore texture made as long as the fill with Edge pixels at each end
// kept unrepeated. An Edge of half the texture or more leaves no middle;
// the caps are then held to the largest size that keeps one middle pixel.
void TKroGaugeCore::BuildCappedFore() {
  const TBitmap& t = texture_on_fore_;
  const int tw = t.Width();
  const int th = t.Height();
  const bool horizontal = kind_ == kgkHorizontalBar;
  const int extent = horizontal ? tw : th;
  const int e = std::clamp(edge_, 0, std::max(0, (extent - 1) / 2));

  if (horizontal && ClientWidth() < fill_length_) fill_length_ = ClientWidth();
  const int fl = fill_length_;

  TBitmap middle;
  if (horizontal) {
    middle.SetSize(tw - 2 * e, th);
    CopyBlock(t, e, 0, middle, 0, 0, tw - 2 * e, th);
    capped_fore_.SetSize(fl, th);
  } else {
    middle.SetSize(tw, th - 2 * e);
    CopyBlock(t, 0, e, middle, 0, 0, tw, th - 2 * e);
    capped_fore_.SetSize(tw, fl);
  }

  int cap;
  if (fl > 2 * e) {
    cap = e;
    FillPattern(capped_fore_.Canvas(), {0, 0, capped_fore_.Width(), capped_fore_.Height()}, middle);
  } else {
    cap = fl / 2 + 1;
  }
  if (horizontal) {
    CopyBlock(t, tw - cap, 0, capped_fore_, fl - cap, 0, cap, th);
    CopyBlock(t, 0, 0, capped_fore_, 0, 0, cap, th);
  } else {
    CopyBlock(t, 0, th - cap, capped_fore_, 0, fl - cap, tw, cap);
    CopyBlock(t, 0, 0, capped_fore_, 0, 0, tw, cap);
  }
}

}  // namespace kro
