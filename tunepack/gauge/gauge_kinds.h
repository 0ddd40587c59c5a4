#pragma once
// The one table of the gauge's kinds: what each kind is made of and which
// painters draw it. Every painter asks this table instead of testing kinds.
#include "platform/canvas/bitmap.h"
#include "platform/canvas/rect.h"
#include "tunepack/gauge/gauge_look.h"
#include "tunepack/gauge/gauge_types.h"

namespace kro {

struct TTextPlacement;

// The direction in which a bar fills; the pies fill no length.
enum class TFillAxis { kNone, kHorizontal, kVertical };

struct TKindTraits {
  TKroGaugeKind kind;
  TFillAxis fill_axis;
  // The rectangle border of BorderStyle bsSingle; a flat pie draws an
  // elliptic outline instead.
  bool rectangle_border;
  // The 3-D side: Pie3DHeight rows at the bottom of the paint rectangle.
  bool side;
  // Draws the shape on the black shape image inside the paint rectangle.
  TShapeMeasures (*paint_shape)(platform::TBitmap& image, const platform::TRect& r, const TGaugeLook& look);
  // Gives the inverted glyphs their two colours (not used by the strip).
  void (*recolour_text)(platform::TBitmap& image, const TTextPlacement& place, const TGaugeLook& look);
};

bool IsGaugeKind(TKroGaugeKind kind);
// The row of a kind; kinds outside the enumeration never reach the
// painters (the control refuses them).
const TKindTraits& KindTraits(TKroGaugeKind kind);

}  // namespace kro
