// The text: the template formatted with the percentage, drawn in the
// font's colour or in two colours, one over the fill and one over the rest.
#include <cstdint>

#include "tunepack/gauge/coordinate.h"
#include "tunepack/gauge/kro_gauge_core.h"
#include "tunepack/gauge/text_format.h"

namespace kro {

using platform::InvertColor;
using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::TRect;
using platform::clWhite;
using platform::fsItalic;

void TKroGaugeCore::PaintText(TBitmap& image, const TRect& r) {
  std::string s = FormatPercentText(text_, FilledPercent());
  TCanvas& c = image.Canvas();
  c.SetFontEngine(engine_);
  c.Font().Assign(font_);
  int tw = c.TextWidth(s);
  int th = c.TextHeight(s);
  if (text_in_center_fore_ && ((kind_ == kgkHorizontalBar && fill_length_ <= tw) ||
                               (kind_ == kgkVerticalBar && fill_length_ <= th))) {
    s.clear();
    tw = c.TextWidth(s);
    th = c.TextHeight(s);
  }

  std::int64_t x64;
  switch (hor_text_alignment_) {
    case taLeftJustify: x64 = std::int64_t(r.Left) + 1; break;
    case taRightJustify: x64 = std::int64_t(r.Right) - tw - 1; break;
    default:
      x64 = kind_ == kgkHorizontalBar && text_in_center_fore_ ? (std::int64_t(fill_length_) - tw) / 2 + r.Left
                                                            : (std::int64_t(r.Right) - r.Left + 1 - tw) / 2;
  }
  const std::int64_t limit = kind_ == kgkPie3D ? std::int64_t(r.Bottom) - pie_3d_height_ : r.Bottom;
  std::int64_t y64;
  switch (ver_text_alignment_) {
    case taTop: y64 = std::int64_t(r.Top) + 1; break;
    case taBottom: y64 = limit - th - 1; break;
    default:
      y64 = kind_ == kgkVerticalBar && text_in_center_fore_ ? (std::int64_t(r.Bottom) - th) - (std::int64_t(fill_length_) - th) / 2
                                                          : (limit - r.Top + 1 - th) / 2;
  }
  const int x = Coordinate(x64);
  const int y = Coordinate(y64);
  const int x_end = x + tw + (font_.Style().Contains(fsItalic) ? tw / 3 : 0);
  const int y_end = y + th;
  const TRect q{x, y, x_end, y_end};

  if (font_.FixTextColor()) {
    c.SetBkMode(platform::bkTransparent);
    c.TextOut(x, y, s);
    c.SetBkMode(platform::bkOpaque);
    return;
  }

  {
    TBitmap mask(image.Width(), image.Height());
    ClearToBlack(mask);
    TCanvas& m = mask.Canvas();
    m.SetFontEngine(engine_);
    m.Brush().SetStyle(platform::bsClear);
    m.Font().Assign(font_);
    m.Font().SetColor(clWhite);
    m.TextRect(r, x, y, s);
    c.SetCopyMode(platform::cmSrcInvert);
    c.Draw(0, 0, mask);
    c.SetCopyMode(platform::cmSrcCopy);
  }

  const TColor on_filled = font_.ColorOnFilled();
  const TColor on_back = font_.ColorOnBackground();
  if (running_strip_) {
    RecolourText(image, q, on_filled, InvertColor(fore_color_));
    RecolourText(image, q, on_back, InvertColor(back_color_));
    return;
  }
  switch (kind_) {
    case kgkHorizontalBar:
      if (x > fill_length_) {
        RecolourText(image, q, on_back, InvertColor(back_color_));
      } else if (fill_length_ > x_end) {
        RecolourText(image, q, on_filled, InvertColor(fore_color_));
      } else {
        RecolourText(image, {x, y, fill_length_, y_end}, on_filled, InvertColor(fore_color_));
        RecolourText(image, {fill_length_, y, x_end, y_end}, on_back, InvertColor(back_color_));
      }
      break;
    case kgkVerticalBar: {
      const int f = image.Height() - fill_length_;
      if (f > y_end) {
        RecolourText(image, q, on_back, InvertColor(back_color_));
      } else if (f < y) {
        RecolourText(image, q, on_filled, InvertColor(fore_color_));
      } else {
        RecolourText(image, {x, f, x_end, y_end}, on_filled, InvertColor(fore_color_));
        RecolourText(image, {x, y, x_end, f + 1}, on_back, InvertColor(back_color_));
      }
      break;
    }
    case kgkPie3D:
      RecolourText(image, q, on_filled, InvertColor(fore_color_));
      RecolourText(image, q, on_filled, InvertColor(pie_3d_color_));
      RecolourText(image, q, on_back, InvertColor(back_color_));
      break;
    case kgkPie:
      RecolourText(image, q, on_filled, InvertColor(fore_color_));
      RecolourText(image, q, on_back, InvertColor(back_color_));
      break;
  }
}

// Inside rect, every pixel of exactly the key colour becomes on: a scratch
// image of rect's size with a solid brush of on takes rect by BrushCopy with
// the key and is drawn back at rect's corner.
void TKroGaugeCore::RecolourText(TBitmap& image, const TRect& rect, TColor on, TColor key) const {
  if (rect.IsEmpty()) return;
  TBitmap scratch(rect.Width(), rect.Height());
  TCanvas& s = scratch.Canvas();
  s.Brush().SetColor(on);
  s.BrushCopy({0, 0, rect.Width(), rect.Height()}, image, rect, key);
  image.Canvas().SetCopyMode(platform::cmSrcCopy);
  image.Canvas().Draw(rect.Left, rect.Top, scratch);
}

}  // namespace kro
