#pragma once
// The painters of the gauge, each a function of the look. The shape
// painters draw on the black shape image, the text painter on the
// composite image; rectangles are the paint rectangle of the frame.
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect.h"
#include "tunepack/gauge/gauge_look.h"

namespace kro {

// The whole image black (raster operation BLACKNESS), then SRCCOPY again.
void ClearToBlack(platform::TBitmap& image);
// The background brush: BackColor, or the pattern BackTile (TransparentBack)
// or TextureOnBack.
void SelectBackground(platform::TCanvas& canvas, const TGaugeLook& look);
// Fills rect with the background brush, leaving the brush as it was.
void FillBackground(platform::TCanvas& canvas, const platform::TRect& rect, const TGaugeLook& look);
// BackTile: TextureOnBack drawn with its transparent colour over BackColor.
platform::TBitmap MakeBackTile(const platform::TBitmap& texture_on_back, platform::TColor back_color);
// ForeTile: the source drawn with its transparent colour over the background.
platform::TBitmap MakeForeTile(const platform::TBitmap& source, const TGaugeLook& look);

TShapeMeasures PaintBar(platform::TBitmap& image, const platform::TRect& r, const TGaugeLook& look);
TShapeMeasures PaintRunningStrip(platform::TBitmap& image, const platform::TRect& r, const TGaugeLook& look);
TShapeMeasures PaintPie(platform::TBitmap& image, const platform::TRect& r, const TGaugeLook& look);

// Where the text goes: the formatted string S at (x, y), Q its rectangle
// (italics reaching a third further right).
struct TTextPlacement {
  std::string text;
  int x = 0;
  int y = 0;
  platform::TRect q;
};
// The text formatted with the percentage and placed in r; raises
// EConvertError for a template that cannot be formatted.
TTextPlacement PlaceText(const platform::TRect& r, const TGaugeLook& look);
// Places the text and draws it into the composite image: in the font's
// colour, or inverted and recoloured in the two text colours.
void PaintText(platform::TBitmap& image, const platform::TRect& r, const TGaugeLook& look);
// The recolouring passes of each kind.
void RecolourBarText(platform::TBitmap& image, const TTextPlacement& place, const TGaugeLook& look);
void RecolourPieText(platform::TBitmap& image, const TTextPlacement& place, const TGaugeLook& look);
// Inside rect, every pixel of exactly the key colour becomes on.
void RecolourText(platform::TBitmap& image, const platform::TRect& rect, platform::TColor on, platform::TColor key);

}  // namespace kro
