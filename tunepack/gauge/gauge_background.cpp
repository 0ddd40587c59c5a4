// The background of the shapes and the two tiles cached by the control.
#include "platform/canvas/canvas_state_saver.h"
#include "tunepack/gauge/painters.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TRect;

void ClearToBlack(TBitmap& image) {
  TCanvas& c = image.Canvas();
  const platform::TCanvasStateSaver keep(c);
  const TRect all{0, 0, image.Width(), image.Height()};
  c.SetCopyMode(platform::cmBlackness);
  c.CopyRect(all, c, all);
}

void SelectBackground(TCanvas& canvas, const TGaugeLook& look) {
  if (look.properties.texture_on_back.Empty()) {
    canvas.Brush().SetBitmap(nullptr);
    canvas.Brush().SetColor(look.properties.back_color);
  } else {
    canvas.Brush().SetBitmap(look.properties.transparent_back ? look.back_tile : &look.properties.texture_on_back);
  }
}

void FillBackground(TCanvas& canvas, const TRect& rect, const TGaugeLook& look) {
  const platform::TCanvasStateSaver keep(canvas);
  SelectBackground(canvas, look);
  canvas.FillRect(rect);
}

TBitmap MakeBackTile(const TBitmap& texture_on_back, platform::TColor back_color) {
  TBitmap tile(texture_on_back.Width(), texture_on_back.Height());
  TCanvas& c = tile.Canvas();
  c.Brush().SetColor(back_color);
  c.FillRect({0, 0, tile.Width(), tile.Height()});
  c.DrawTransparent(0, 0, texture_on_back);
  return tile;
}

TBitmap MakeForeTile(const TBitmap& source, const TGaugeLook& look) {
  TBitmap tile(source.Width(), source.Height());
  TCanvas& c = tile.Canvas();
  FillBackground(c, {0, 0, tile.Width(), tile.Height()}, look);
  c.DrawTransparent(0, 0, source);
  return tile;
}

}  // namespace kro
