#include "tunepack/gauge/cm_KroGauges.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/canvas/canvas_state_saver.h"
#include "platform/errors/errors.h"
#include "tunepack/gauge/coordinate.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"
#include "tunepack/gauge/percent_math.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::TRect;

TKroGauge::TKroGauge() {
  // FontChanged: a changed attribute of the gauge's font repaints it.
  props_.font.SetOnChange([this] { Repaint(); });
  SetBounds(0, 0, 150, 20);
  SetFramed(props_.frame_3d);
}

TKroGauge::~TKroGauge() { props_.font.SetOnChange(nullptr); }

namespace {

// 32-bit wrap-around arithmetic, as the range messages and the percentage use it.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

std::string RangeMessage(std::int64_t low, std::int64_t high) {
  return "Value must be between " + std::to_string(Wrap(low)) + " and " + std::to_string(Wrap(high));
}

}  // namespace

int TKroGauge::FilledPercent() const {
  return RatioToPercent(Wrap(std::int64_t(props_.progress) - props_.min_value),
                                   Wrap(std::int64_t(props_.max_value) - props_.min_value));
}

void TKroGauge::SetBackColor(TColor color) {
  if (color == props_.back_color) return;
  props_.back_color = color;
  BuildBackTile();
  Repaint();
}

void TKroGauge::SetBorderColor(TColor color) {
  if (color == props_.border_color) return;
  props_.border_color = color;
  Repaint();
}

void TKroGauge::SetBorderStyle(TBorderStyle style) {
  if (style == props_.border_style) return;
  props_.border_style = style;
  Repaint();
}

void TKroGauge::SetForeColor(TColor color) {
  if (color == props_.fore_color) return;
  props_.fore_color = color;
  Repaint();
}

void TKroGauge::SetFont(const TGFont& font) {
  props_.font.Assign(font);
  Repaint();
}

void TKroGauge::SetFrame3D(bool on) {
  if (on == props_.frame_3d) return;
  props_.frame_3d = on;
  SetFramed(on);
  Repaint();
}

void TKroGauge::SetHorTextAlignment(TAlignment alignment) {
  if (alignment == props_.hor_text_alignment) return;
  props_.hor_text_alignment = alignment;
  Repaint();
}

void TKroGauge::SetKind(TKroGaugeKind kind) {
  if (kind == props_.kind) return;
  if (!IsGaugeKind(kind)) throw platform::EInvalidOperation("Invalid property value");
  props_.kind = kind;
  Repaint();
}

void TKroGauge::SetMinValue(int value) {
  if (value == props_.min_value) return;
  if (value > props_.max_value && !loading_)
    throw platform::EInvalidOperation(RangeMessage(-2147483647, std::int64_t(props_.max_value) - 1));
  props_.min_value = value;
  if (props_.progress < value) props_.progress = value;
  Repaint();
}

void TKroGauge::SetMaxValue(int value) {
  if (value == props_.max_value) return;
  if (value < props_.min_value && !loading_)
    throw platform::EInvalidOperation(RangeMessage(std::int64_t(props_.min_value) + 1, 2147483647));
  props_.max_value = value;
  if (props_.progress > value) props_.progress = value;
  Repaint();
}

void TKroGauge::SetProgress(int value) {
  const int before = FilledPercent();
  if (value < props_.min_value)
    value = props_.min_value;
  else if (value > props_.max_value)
    value = props_.max_value;
  if (value == props_.progress) return;
  props_.progress = value;
  if (FilledPercent() != before) Repaint();
}

void TKroGauge::SetShowText(bool show) {
  if (show == props_.show_text) return;
  props_.show_text = show;
  Repaint();
}

void TKroGauge::SetText(const std::string& text) {
  if (text == props_.text) return;
  props_.text = text;
  Repaint();
}

void TKroGauge::SetTextureOnBack(const TBitmap* image) {
  if (image)
    props_.texture_on_back.Assign(*image);
  else
    props_.texture_on_back.SetSize(0, 0);
  if (props_.transparent_back) BuildBackTile();
  Repaint();
}

void TKroGauge::SetTextureOnFore(const TBitmap* image) {
  if (image)
    props_.texture_on_fore.Assign(*image);
  else
    props_.texture_on_fore.SetSize(0, 0);
  if (props_.transparent_fore) BuildForeTile(props_.texture_on_fore);
  Repaint();
}

void TKroGauge::SetTransparentFore(bool on) {
  if (on == props_.transparent_fore) return;
  props_.transparent_fore = on;
  if (on) BuildForeTile(props_.texture_on_fore);
  Repaint();
}

void TKroGauge::SetTransparentBack(bool on) {
  if (on == props_.transparent_back) return;
  props_.transparent_back = on;
  if (on) BuildBackTile();
  BuildForeTile(props_.texture_on_fore);
  Repaint();
}

void TKroGauge::SetTextInCenterFore(bool on) {
  if (on == props_.text_in_center_fore) return;
  props_.text_in_center_fore = on;
  Repaint();
}

void TKroGauge::SetVerTextAlignment(TKroVerAlignment alignment) {
  if (alignment == props_.ver_text_alignment) return;
  props_.ver_text_alignment = alignment;
  Repaint();
}

void TKroGauge::EndLoading() {
  loading_ = false;
  Refresh();
}

void TKroGauge::LoadProperties(const TGaugeProperties& properties) {
  if (!IsGaugeKind(properties.kind)) throw platform::EInvalidOperation("Invalid property value");
  const bool was_loading = loading_;
  loading_ = true;
  // The font keeps its binding to this gauge (a font's assignment takes
  // the base attributes only); its three text settings are set after.
  props_ = properties;
  props_.font.SetColorOnFilled(properties.font.ColorOnFilled());
  props_.font.SetColorOnBackground(properties.font.ColorOnBackground());
  props_.font.SetFixTextColor(properties.font.FixTextColor());
  // Progress as its setter, after the range, would leave it.
  if (props_.progress < props_.min_value)
    props_.progress = props_.min_value;
  else if (props_.progress > props_.max_value)
    props_.progress = props_.max_value;
  BuildBackTile();
  BuildForeTile(props_.texture_on_fore);
  SetFramed(props_.frame_3d);
  loading_ = was_loading;
  Repaint();
}

void TKroGauge::BuildBackTile() {
  if (props_.texture_on_back.Empty()) return;
  back_tile_.Assign(MakeBackTile(props_.texture_on_back, props_.back_color));
}

void TKroGauge::BuildForeTile(const TBitmap& source) {
  if (source.Empty()) return;
  fore_tile_.Assign(MakeForeTile(source, Look()));
}

TGaugeLook TKroGauge::Look() const {
  return {.properties = props_,
          .client_width = Width(),
          .client_height = Height(),
          .percent = FilledPercent(),
          .back_tile = &back_tile_,
          .fore_tile = &fore_tile_,
          .strip_offset = strip_offset_,
          .fill_length = fill_length_};
}

void TKroGauge::Keep(TShapeMeasures&& measures) {
  if (measures.lengths) fill_length_ = measures.lengths->fill;
  if (measures.strip_offset) strip_offset_ = *measures.strip_offset;
  if (measures.fore_tile) fore_tile_.Assign(*measures.fore_tile);
}

// The paint: the shape painter of the kind draws off-screen, the text goes
// over it, and the picture reaches the control picture in one copy. The
// measures of the shape are stored before the text is drawn, which reads
// the fill length.
void TKroGauge::PaintPicture() {
  TGaugeLook look = Look();
  const TKindTraits& kind = KindTraits(look.properties.kind);
  // A negative size paints nothing; a size past the far coordinate paints
  // no more than that.
  const int w = std::clamp(look.client_width, 0, Coordinate(kFarCoordinate));
  const int h = std::clamp(look.client_height, 0, Coordinate(kFarCoordinate));
  const bool bordered = look.properties.border_style == bsSingle && kind.rectangle_border;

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
  if (look.properties.show_text) PaintText(composite, r, look);  // a failing template ends the paint here

  picture_.SetSize(look.client_width, look.client_height);
  TCanvas& screen = picture_.Canvas();
  const platform::TCanvasStateSaver keep(screen);
  screen.SetCopyMode(platform::cmSrcCopy);
  if (bordered) {
    screen.Brush().SetBitmap(nullptr);
    screen.Brush().SetColor(look.properties.border_color);
    screen.FrameRect({0, 0, w, h});
  }
  screen.CopyRect(r, composite.Canvas(), r);
}

}  // namespace kro
