// The two bar kinds: background, fill in ForeColor or a texture, end caps
// and blocks.
#include <algorithm>

#include "platform/canvas/canvas_state_saver.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"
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
  const platform::TCanvasStateSaver keep(c);
  c.Brush().SetBitmap(&pattern);
  c.FillRect(rect);
}

// Copies a block of pixels between images of the same kind, clipped to both.
void CopyBlock(const TBitmap& from, int fx, int fy, TBitmap& to, int tx, int ty, int w, int h) {
  const platform::TCanvasStateSaver keep(to.Canvas());
  to.Canvas().SetCopyMode(platform::cmSrcCopy);
  to.Canvas().CopyRect({tx, ty, tx + w, ty + h}, from.Canvas(), {fx, fy, fx + w, fy + h});
}

// The fill rounded down to whole blocks, unless it is the whole length.
int BlockLength(int fill, int length, bool horizontal, const TGaugeLook& look) {
  const TGaugeProperties& gauge = look.properties;
  if (!gauge.fore_as_blocks) return fill;
  const TBitmap& t = gauge.texture_on_fore;
  const int b = gauge.fore_block_size != 0 ? gauge.fore_block_size : (horizontal ? t.Width() : t.Height());
  // Without a block length (no size and no texture extent) the fill is not rounded.
  if (b == 0 || fill == length) return fill;
  return (fill / b) * b;
}

// The horizontal capped image is never longer than the control is wide.
int CappedLength(int fill, bool horizontal, const TGaugeLook& look) {
  return horizontal ? std::min(fill, look.client_width) : fill;
}

// The fore texture made fill pixels long with Edge pixels at each end kept
// unrepeated. An Edge of half the texture or more leaves no middle; the
// caps are then held to the largest size that keeps one middle pixel.
TBitmap MakeCappedFore(int fill, bool horizontal, const TGaugeLook& look) {
  const TBitmap& t = look.properties.texture_on_fore;
  const int tw = t.Width();
  const int th = t.Height();
  const int extent = horizontal ? tw : th;
  const int e = std::clamp(look.properties.edge, 0, std::max(0, (extent - 1) / 2));

  TBitmap middle;
  TBitmap capped;
  if (horizontal) {
    middle.SetSize(tw - 2 * e, th);
    CopyBlock(t, e, 0, middle, 0, 0, tw - 2 * e, th);
    capped.SetSize(fill, th);
  } else {
    middle.SetSize(tw, th - 2 * e);
    CopyBlock(t, 0, e, middle, 0, 0, tw, th - 2 * e);
    capped.SetSize(tw, fill);
  }

  int cap;
  if (fill > 2 * e) {
    cap = e;
    FillPattern(capped.Canvas(), {0, 0, capped.Width(), capped.Height()}, middle);
  } else {
    cap = fill / 2 + 1;
  }
  if (horizontal) {
    CopyBlock(t, tw - cap, 0, capped, fill - cap, 0, cap, th);
    CopyBlock(t, 0, 0, capped, 0, 0, cap, th);
  } else {
    CopyBlock(t, 0, th - cap, capped, 0, fill - cap, tw, cap);
    CopyBlock(t, 0, 0, capped, 0, 0, tw, cap);
  }
  return capped;
}

}  // namespace

TShapeMeasures PaintBar(TBitmap& image, const TRect& r, const TGaugeLook& look) {
  TShapeMeasures out;
  out.lengths.emplace();
  const int sx = r.Right - r.Left + 1;
  const int sy = r.Bottom - r.Top + 1;
  TCanvas& c = image.Canvas();
  const platform::TCanvasStateSaver keep(c);
  FillBackground(c, r, look);
  if (look.properties.running_strip) {
    TShapeMeasures strip = PaintRunningStrip(image, r, look);
    strip.lengths = out.lengths;  // the strip fills no length
    return strip;
  }

  const bool horizontal = KindTraits(look.properties.kind).fill_axis == TFillAxis::kHorizontal;
  const int length = horizontal ? sx : sy;
  int f = ScaleByPercent(look.percent, length);
  if (f > length) f = horizontal ? sx : sy - 1;
  out.lengths->fill = f;
  if (f <= 0) return out;

  const TBitmap& texture = look.properties.texture_on_fore;
  if (texture.Empty()) {
    FillSolid(c, horizontal ? TRect{r.Left, r.Top, f, sy} : TRect{r.Left, sy - f, sx, sy}, look.properties.fore_color);
    return out;
  }

  const bool capped = look.properties.edge > 0;
  if (capped) f = CappedLength(f, horizontal, look);
  out.lengths->fill = f;
  const int block = BlockLength(f, length, horizontal, look);
  out.lengths->block = block;
  // An image without pixels shows nothing, and no capped image as long as
  // the fill is made for it.
  if (image.Empty()) return out;

  if (horizontal) {
    const TBitmap* pattern = look.properties.transparent_fore ? look.fore_tile : &texture;
    TBitmap capped_fore;
    if (capped) {
      capped_fore = MakeCappedFore(f, horizontal, look);
      if (look.properties.transparent_fore) {
        out.fore_tile = MakeForeTile(capped_fore, look);
        pattern = &*out.fore_tile;
      } else {
        pattern = &capped_fore;
      }
    }
    FillPattern(c, {r.Left, r.Top, block, sy}, *pattern);
  } else if (capped) {
    TBitmap capped_fore = MakeCappedFore(f, horizontal, look);
    capped_fore.SetTransparent(look.properties.transparent_fore);
    c.SetCopyMode(platform::cmSrcCopy);
    c.Draw(0, sy - block, capped_fore);
  } else {
    FillPattern(c, {r.Left, sy - block, sx, sy}, look.properties.transparent_fore ? *look.fore_tile : texture);
  }
  return out;
}

}  // namespace kro
