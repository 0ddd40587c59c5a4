#include "tunepack/gauge/kro_gauge_core.h"

#include <cstdint>
#include <string>

#include "platform/errors/errors.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"
#include "tunepack/gauge/percent_math.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::clBlack;

TKroGaugeCore::TKroGaugeCore() {
  font_.SetColor(clBlack);
  font_.SetOnChange([this] { FontChanged(); });
}

TKroGaugeCore::~TKroGaugeCore() { font_.SetOnChange(nullptr); }

namespace {

// 32-bit wrap-around arithmetic, as the range messages and the percentage use it.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

std::string RangeMessage(std::int64_t low, std::int64_t high) {
  return "Value must be between " + std::to_string(Wrap(low)) + " and " + std::to_string(Wrap(high));
}

}  // namespace

int TKroGaugeCore::FilledPercent() const {
  return RatioToPercent(Wrap(std::int64_t(progress_) - min_value_),
                                   Wrap(std::int64_t(max_value_) - min_value_));
}

void TKroGaugeCore::SetBackColor(TColor color) {
  if (color == back_color_) return;
  back_color_ = color;
  BuildBackTile();
  Repaint();
}

void TKroGaugeCore::SetBorderColor(TColor color) {
  if (color == border_color_) return;
  border_color_ = color;
  Repaint();
}

void TKroGaugeCore::SetBorderStyle(TBorderStyle style) {
  if (style == border_style_) return;
  border_style_ = style;
  Repaint();
}

void TKroGaugeCore::SetForeColor(TColor color) {
  if (color == fore_color_) return;
  fore_color_ = color;
  Repaint();
}

void TKroGaugeCore::SetFont(const TGFont& font) {
  font_.Assign(font);
  Repaint();
}

void TKroGaugeCore::SetFrame3D(bool on) {
  if (on == frame_3d_) return;
  frame_3d_ = on;
  Frame3DChanged();
  Repaint();
}

void TKroGaugeCore::SetHorTextAlignment(TAlignment alignment) {
  if (alignment == hor_text_alignment_) return;
  hor_text_alignment_ = alignment;
  Repaint();
}

void TKroGaugeCore::SetKind(TKroGaugeKind kind) {
  if (kind == kind_) return;
  if (!IsGaugeKind(kind)) throw platform::EInvalidOperation("Invalid property value");
  kind_ = kind;
  Repaint();
}

void TKroGaugeCore::SetMinValue(int value) {
  if (value == min_value_) return;
  if (value > max_value_ && !loading_)
    throw platform::EInvalidOperation(RangeMessage(-2147483647, std::int64_t(max_value_) - 1));
  min_value_ = value;
  if (progress_ < value) progress_ = value;
  Repaint();
}

void TKroGaugeCore::SetMaxValue(int value) {
  if (value == max_value_) return;
  if (value < min_value_ && !loading_)
    throw platform::EInvalidOperation(RangeMessage(std::int64_t(min_value_) + 1, 2147483647));
  max_value_ = value;
  if (progress_ > value) progress_ = value;
  Repaint();
}

void TKroGaugeCore::SetProgress(int value) {
  const int before = FilledPercent();
  if (value < min_value_)
    value = min_value_;
  else if (value > max_value_)
    value = max_value_;
  if (value == progress_) return;
  progress_ = value;
  if (FilledPercent() != before) Repaint();
}

void TKroGaugeCore::SetShowText(bool show) {
  if (show == show_text_) return;
  show_text_ = show;
  Repaint();
}

void TKroGaugeCore::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Repaint();
}

void TKroGaugeCore::SetTextureOnBack(const TBitmap* image) {
  if (image)
    texture_on_back_.Assign(*image);
  else
    texture_on_back_.SetSize(0, 0);
  if (transparent_back_) BuildBackTile();
  Repaint();
}

void TKroGaugeCore::SetTextureOnFore(const TBitmap* image) {
  if (image)
    texture_on_fore_.Assign(*image);
  else
    texture_on_fore_.SetSize(0, 0);
  if (transparent_fore_) BuildForeTile(texture_on_fore_);
  Repaint();
}

void TKroGaugeCore::SetTransparentFore(bool on) {
  if (on == transparent_fore_) return;
  transparent_fore_ = on;
  if (on) BuildForeTile(texture_on_fore_);
  Repaint();
}

void TKroGaugeCore::SetTransparentBack(bool on) {
  if (on == transparent_back_) return;
  transparent_back_ = on;
  if (on) BuildBackTile();
  BuildForeTile(texture_on_fore_);
  Repaint();
}

void TKroGaugeCore::SetTextInCenterFore(bool on) {
  if (on == text_in_center_fore_) return;
  text_in_center_fore_ = on;
  Repaint();
}

void TKroGaugeCore::SetVerTextAlignment(TKroVerAlignment alignment) {
  if (alignment == ver_text_alignment_) return;
  ver_text_alignment_ = alignment;
  Repaint();
}

void TKroGaugeCore::EndLoading() {
  loading_ = false;
  Refresh();
}

void TKroGaugeCore::SetClientSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void TKroGaugeCore::BuildBackTile() {
  if (texture_on_back_.Empty()) return;
  back_tile_.Assign(MakeBackTile(texture_on_back_, back_color_));
}

void TKroGaugeCore::BuildForeTile(const TBitmap& source) {
  if (source.Empty()) return;
  fore_tile_.Assign(MakeForeTile(source, Look()));
}

}  // namespace kro
