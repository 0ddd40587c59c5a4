// The paint frame: the picture is composed off-screen and reaches the
// control picture in one copy.
#include <algorithm>

#include "tunepack/gauge/coordinate.h"
#include "tunepack/gauge/kro_gauge_core.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TRect;

void TKroGaugeCore::ClearToBlack(TBitmap& image) const {
  TCanvas& c = image.Canvas();
  const TRect all{0, 0, ClientWidth(), ClientHeight()};
  c.SetCopyMode(platform::cmBlackness);
  c.CopyRect(all, c, all);
  c.SetCopyMode(platform::cmSrcCopy);
}

void TKroGaugeCore::Paint() {
  ++paint_count_;
  // A negative size paints nothing; a size past the far coordinate paints
  // no more than that.
  const int w = std::clamp(ClientWidth(), 0, Coordinate(kFarCoordinate));
  const int h = std::clamp(ClientHeight(), 0, Coordinate(kFarCoordinate));
  const bool bordered = border_style_ == bsSingle && kind_ != kgkPie;

  TBltBitmap composite;
  TRect r;
  if (bordered) {
    composite.SetSize(w - 1, h - 1);
    r = {1, 1, w - 1, h - 1};
  } else {
    composite.SetSize(w, h);
    r = {0, 0, w, h};
  }
  ClearToBlack(composite);
  {
    TBltBitmap shape;
    shape.MakeLike(composite);
    ClearToBlack(shape);
    if (kind_ == kgkHorizontalBar || kind_ == kgkVerticalBar)
      PaintBar(shape, r);
    else
      PaintPie(shape, r);
    composite.Canvas().SetCopyMode(platform::cmSrcInvert);
    composite.Canvas().Draw(0, 0, shape);
    composite.Canvas().SetCopyMode(platform::cmSrcCopy);
  }
  if (show_text_) PaintText(composite, r);  // a failing template ends the paint here

  control_.SetSize(ClientWidth(), ClientHeight());
  TCanvas& screen = control_.Canvas();
  screen.SetCopyMode(platform::cmSrcCopy);
  if (bordered) {
    screen.Brush().SetBitmap(nullptr);
    screen.Brush().SetColor(border_color_);
    screen.FrameRect({0, 0, w, h});
  }
  screen.CopyRect(r, composite.Canvas(), r);
}

}  // namespace kro
