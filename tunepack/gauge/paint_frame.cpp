// The paint frame: the look is taken from the properties, the shape painter
// of the kind draws off-screen, the text goes over it, and the picture
// reaches the control picture in one copy. The measures of the shape are
// stored before the text is drawn, which reads the fill length.
#include <algorithm>

#include "platform/canvas/canvas_state_saver.h"
#include "tunepack/gauge/coordinate.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/kro_gauge_core.h"
#include "tunepack/gauge/painters.h"

namespace kro {

using platform::TCanvas;
using platform::TRect;

TGaugeLook TKroGaugeCore::Look() const {
  TGaugeLook look;
  look.kind = kind_;
  look.border_style = border_style_;
  look.client_width = ClientWidth();
  look.client_height = ClientHeight();
  look.percent = FilledPercent();
  look.fore_color = fore_color_;
  look.back_color = back_color_;
  look.border_color = border_color_;
  look.pie_3d_color = pie_3d_color_;
  look.texture_on_back = &texture_on_back_;
  look.texture_on_fore = &texture_on_fore_;
  look.back_tile = &back_tile_;
  look.fore_tile = &fore_tile_;
  look.transparent_back = transparent_back_;
  look.transparent_fore = transparent_fore_;
  look.fore_as_blocks = fore_as_blocks_;
  look.fore_block_size = fore_block_size_;
  look.edge = edge_;
  look.pie_3d_height = pie_3d_height_;
  look.running_strip = running_strip_;
  look.runing_step = runing_step_;
  look.strip_offset = strip_offset_;
  look.show_text = show_text_;
  look.text = text_;
  look.hor_text_alignment = hor_text_alignment_;
  look.ver_text_alignment = ver_text_alignment_;
  look.text_in_center_fore = text_in_center_fore_;
  look.font = &font_;
  look.engine = engine_;
  look.fill_length = fill_length_;
  return look;
}

void TKroGaugeCore::Keep(TShapeMeasures&& measures) {
  if (measures.lengths) {
    fill_length_ = measures.lengths->fill;
    block_length_ = measures.lengths->block;
  }
  if (measures.strip_offset) strip_offset_ = *measures.strip_offset;
  if (measures.fore_texture_transparent) texture_on_fore_.SetTransparent(*measures.fore_texture_transparent);
  if (measures.fore_tile) fore_tile_.Assign(*measures.fore_tile);
}

void TKroGaugeCore::Paint() {
  TGaugeLook look = Look();
  const TKindTraits& kind = KindTraits(look.kind);
  // A negative size paints nothing; a size past the far coordinate paints
  // no more than that.
  const int w = std::clamp(look.client_width, 0, Coordinate(kFarCoordinate));
  const int h = std::clamp(look.client_height, 0, Coordinate(kFarCoordinate));
  const bool bordered = look.border_style == bsSingle && kind.rectangle_border;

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
    Keep(kind.paint_shape(shape, r, look));
    const platform::TCanvasStateSaver keep(composite.Canvas());
    composite.Canvas().SetCopyMode(platform::cmSrcInvert);
    composite.Canvas().Draw(0, 0, shape);
  }
  look.fill_length = fill_length_;
  if (look.show_text) PaintText(composite, r, look);  // a failing template ends the paint here

  control_.SetSize(look.client_width, look.client_height);
  TCanvas& screen = control_.Canvas();
  const platform::TCanvasStateSaver keep(screen);
  screen.SetCopyMode(platform::cmSrcCopy);
  if (bordered) {
    screen.Brush().SetBitmap(nullptr);
    screen.Brush().SetColor(look.border_color);
    screen.FrameRect({0, 0, w, h});
  }
  screen.CopyRect(r, composite.Canvas(), r);
}

}  // namespace kro
