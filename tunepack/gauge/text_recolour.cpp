// The recolouring of the inverted text: glyph pixels over the fill colour
// take ColorOnFilled, those over the background ColorOnBackground; glyph
// pixels over any other colour stay inverted.
#include "platform/canvas/canvas_state_saver.h"
#include "tunepack/gauge/gauge_font.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"

namespace kro {

using platform::InvertColor;
using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::TRect;

// The bars split the text where the fill ends.
void RecolourBarText(TBitmap& image, const TTextPlacement& place, const TGaugeLook& look) {
  const TColor on_filled = look.properties.font.ColorOnFilled();
  const TColor on_back = look.properties.font.ColorOnBackground();
  const TColor fore_key = InvertColor(look.properties.fore_color);
  const TColor back_key = InvertColor(look.properties.back_color);
  const TRect& q = place.q;
  const int fill = look.fill_length;
  if (KindTraits(look.properties.kind).fill_axis == TFillAxis::kHorizontal) {
    if (q.Left > fill) {
      RecolourText(image, q, on_back, back_key);
    } else if (fill > q.Right) {
      RecolourText(image, q, on_filled, fore_key);
    } else {
      RecolourText(image, {q.Left, q.Top, fill, q.Bottom}, on_filled, fore_key);
      RecolourText(image, {fill, q.Top, q.Right, q.Bottom}, on_back, back_key);
    }
    return;
  }
  const int f = image.Height() - fill;
  if (f > q.Bottom) {
    RecolourText(image, q, on_back, back_key);
  } else if (f < q.Top) {
    RecolourText(image, q, on_filled, fore_key);
  } else {
    RecolourText(image, {q.Left, f, q.Right, q.Bottom}, on_filled, fore_key);
    RecolourText(image, {q.Left, q.Top, q.Right, f + 1}, on_back, back_key);
  }
}

// The pies recolour the whole text rectangle, the 3-D side's colour too.
void RecolourPieText(TBitmap& image, const TTextPlacement& place, const TGaugeLook& look) {
  const TGaugeProperties& gauge = look.properties;
  const TColor on_filled = gauge.font.ColorOnFilled();
  RecolourText(image, place.q, on_filled, InvertColor(gauge.fore_color));
  if (KindTraits(gauge.kind).side) RecolourText(image, place.q, on_filled, InvertColor(gauge.pie_3d_color));
  RecolourText(image, place.q, gauge.font.ColorOnBackground(), InvertColor(gauge.back_color));
}

// A scratch image of rect's size with a solid brush of on takes rect by
// BrushCopy with the key and is drawn back at rect's corner.
void RecolourText(TBitmap& image, const TRect& rect, TColor on, TColor key) {
  if (rect.IsEmpty()) return;
  TBitmap scratch(rect.Width(), rect.Height());
  TCanvas& s = scratch.Canvas();
  s.Brush().SetColor(on);
  s.BrushCopy({0, 0, rect.Width(), rect.Height()}, image, rect, key);
  const platform::TCanvasStateSaver keep(image.Canvas());
  image.Canvas().SetCopyMode(platform::cmSrcCopy);
  image.Canvas().Draw(rect.Left, rect.Top, scratch);
}

}  // namespace kro
