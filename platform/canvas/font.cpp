#include "platform/canvas/font.h"

namespace platform {

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

int TFont::Size() const {
  // Rounded to the nearest point, as the platform does: -11 pixels is 8.
  const int pixels = -height_;
  const int scaled = pixels * 72;
  return scaled >= 0 ? (scaled + 48) / 96 : -((-scaled + 48) / 96);
}

void TFont::SetSize(int points) {
  const int scaled = points * 96;
  SetHeight(-(scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72)));
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetCharset(std::uint8_t charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == pitch_) return;
  pitch_ = pitch;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::CopyAttributes(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  style_ = other.style_;
  charset_ = other.charset_;
  pitch_ = other.pitch_;
  color_ = other.color_;
}

void TFont::Assign(const TFont& other) {
  if (&other != this) CopyAttributes(other);
  Changed();
}

}  // namespace platform
