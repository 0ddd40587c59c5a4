// The text: the template formatted with the percentage, placed by the two
// alignments, and drawn in the font's colour or in two colours, one over
// the fill and one over the rest.
#include <cstdint>

#include "platform/canvas/canvas_state_saver.h"
#include "tunepack/gauge/coordinate.h"
#include "tunepack/gauge/gauge_font.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"
#include "tunepack/gauge/text_format.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TRect;

namespace {

// The canvas measures and draws with the gauge's font, in the engine of
// the face (the block font without one).
void TakeFont(TCanvas& c, const TGaugeLook& look) {
  c.Font().Assign(look.properties.font);
}

}  // namespace

TTextPlacement PlaceText(const TRect& r, const TGaugeLook& look) {
  const TKindTraits& kind = KindTraits(look.properties.kind);
  const bool centred_on_fill = look.properties.text_in_center_fore;
  TTextPlacement place;
  place.text = FormatPercentText(look.properties.text, look.percent);
  TBitmap measure;
  TCanvas& c = measure.Canvas();
  TakeFont(c, look);
  int tw = c.TextWidth(place.text);
  int th = c.TextHeight(place.text);
  // Centred on the fill, a text as long as the fill or longer is hidden.
  if (centred_on_fill && ((kind.fill_axis == TFillAxis::kHorizontal && look.fill_length <= tw) ||
                          (kind.fill_axis == TFillAxis::kVertical && look.fill_length <= th))) {
    place.text.clear();
    tw = c.TextWidth(place.text);
    th = c.TextHeight(place.text);
  }

  // Worked out in 64 bits: a huge Pie3DHeight moves the limit far away.
  const std::int64_t fill = look.fill_length;
  std::int64_t x;
  switch (look.properties.hor_text_alignment) {
    case taLeftJustify: x = std::int64_t(r.Left) + 1; break;
    case taRightJustify: x = std::int64_t(r.Right) - tw - 1; break;
    default:
      x = kind.fill_axis == TFillAxis::kHorizontal && centred_on_fill ? (fill - tw) / 2 + r.Left
                                                                      : (std::int64_t(r.Right) - r.Left + 1 - tw) / 2;
  }
  const std::int64_t limit = kind.side ? std::int64_t(r.Bottom) - look.properties.pie_3d_height : r.Bottom;
  std::int64_t y;
  switch (look.properties.ver_text_alignment) {
    case taTop: y = std::int64_t(r.Top) + 1; break;
    case taBottom: y = limit - th - 1; break;
    default:
      y = kind.fill_axis == TFillAxis::kVertical && centred_on_fill ? (std::int64_t(r.Bottom) - th) - (fill - th) / 2
                                                                    : (limit - r.Top + 1 - th) / 2;
  }
  place.x = Coordinate(x);
  place.y = Coordinate(y);
  const int x_end = place.x + tw + (look.properties.font.Style().Contains(platform::fsItalic) ? tw / 3 : 0);
  place.q = {place.x, place.y, x_end, place.y + th};
  return place;
}

void PaintText(TBitmap& image, const TRect& r, const TGaugeLook& look) {
  const TGaugeProperties& gauge = look.properties;
  const TTextPlacement place = PlaceText(r, look);
  TCanvas& c = image.Canvas();
  const platform::TCanvasStateSaver keep(c);
  TakeFont(c, look);

  if (gauge.font.FixTextColor()) {
    c.SetBkMode(platform::bkTransparent);
    c.TextOut(place.x, place.y, place.text);
    return;
  }

  // Every glyph pixel takes the inverse of its colour: a mask of white
  // glyphs on black drawn over the composite with SRCINVERT.
  {
    TBitmap mask(image.Width(), image.Height());
    ClearToBlack(mask);
    TCanvas& m = mask.Canvas();
    m.Brush().SetStyle(platform::bsClear);
    m.Font().Assign(gauge.font);
    m.Font().SetColor(platform::clWhite);
    m.TextRect(r, place.x, place.y, place.text);
    const platform::TCanvasStateSaver keep_mode(c);
    c.SetCopyMode(platform::cmSrcInvert);
    c.Draw(0, 0, mask);
  }

  if (gauge.running_strip) {
    RecolourText(image, place.q, gauge.font.ColorOnFilled(), platform::InvertColor(gauge.fore_color));
    RecolourText(image, place.q, gauge.font.ColorOnBackground(), platform::InvertColor(gauge.back_color));
    return;
  }
  KindTraits(gauge.kind).recolour_text(image, place, look);
}

}  // namespace kro
