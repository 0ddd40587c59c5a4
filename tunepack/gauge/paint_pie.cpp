// The two pie kinds: a sector growing clockwise from 12 o'clock, with a
// 3-D side for kgkPie3D and an elliptic outline for a bordered kgkPie.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/canvas/canvas_state_saver.h"
#include "tunepack/gauge/coordinate.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TRect;

TShapeMeasures PaintPie(TBitmap& image, const TRect& r, const TGaugeLook& look) {
  const TGaugeProperties& gauge = look.properties;
  const TKindTraits& kind = KindTraits(gauge.kind);
  const int w = r.Right - r.Left;
  const int h = kind.side ? Coordinate(std::int64_t(r.Bottom) - gauge.pie_3d_height - r.Top) : r.Bottom - r.Top;
  TCanvas& c = image.Canvas();
  const platform::TCanvasStateSaver keep(c);
  SelectBackground(c, look);
  c.FillRect(r);
  if (!kind.rectangle_border && gauge.border_style == bsSingle) {
    c.Pen().Style = platform::psSolid;
    c.Pen().Color = gauge.border_color;
    c.Ellipse(r.Left, r.Top, w - 1, h - 1);
  }
  c.Pen().Style = platform::psClear;
  c.Brush().SetBitmap(nullptr);

  const int p = look.percent;
  if (p <= 0) return {};
  const int cx = w / 2;
  const int cy = h / 2;
  const double theta = static_cast<double>((static_cast<long double>(p) / 50 + 0.5L) * std::numbers::pi_v<long double>);
  // Rounded to the nearest integer, halves to the even one.
  const int x3 = static_cast<int>(std::nearbyint(static_cast<double>((1 - std::cos(static_cast<long double>(theta))) * cx)));
  const int y3 = static_cast<int>(std::nearbyint(static_cast<double>((1 - std::sin(static_cast<long double>(theta))) * cy)));

  if (kind.side) {
    c.Brush().SetColor(gauge.pie_3d_color);
    // A side thicker than the whole image leaves no room for the top face;
    // it is drawn with as many layers as the image has rows, so that a
    // huge thickness cannot stall the paint. Layers that start below the
    // image are left out.
    const int layers = std::min(gauge.pie_3d_height, image.Height());
    for (int i = 0; i < layers; ++i) {
      if (std::min(r.Top + 1 + i, h - 1 + i) >= image.Height()) break;
      c.Pie(r.Left + 1, r.Top + 1 + i, w - 1, h - 1 + i, x3, y3 + i, cx, i);
    }
  }
  if (gauge.texture_on_fore.Empty())
    c.Brush().SetColor(gauge.fore_color);
  else
    c.Brush().SetBitmap(gauge.transparent_fore ? look.fore_tile : &gauge.texture_on_fore);
  c.Pie(r.Left + 1, r.Top + 1, w - 1, h - 1, x3, y3, cx, 0);
  return {};  // the pies measure no length
}

}  // namespace kro
