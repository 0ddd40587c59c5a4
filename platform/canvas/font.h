#pragma once
// The platform font: name, height, style, character set, pitch and colour,
// with a change notification fired when an attribute changes.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas/color.h"

namespace platform {

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A set of font styles: fsBold | fsItalic, or {} for none.
class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(TFontStyle style) : bits_(style) {}
  constexpr bool Contains(TFontStyle style) const { return (bits_ & style) != 0; }
  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr TFontStyles operator|(TFontStyles other) const { return FromBits(bits_ | other.bits_); }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  static constexpr TFontStyles FromBits(int bits) {
    TFontStyles s;
    s.bits_ = static_cast<std::uint8_t>(bits);
    return s;
  }
  std::uint8_t bits_ = 0;
};

constexpr TFontStyles operator|(TFontStyle a, TFontStyle b) { return TFontStyles(a) | TFontStyles(b); }

enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t RUSSIAN_CHARSET = 204;

// The face the platform uses when nothing else is set: "MS Sans Serif" of
// height -11 (8 points at 96 dots per inch).
inline constexpr const char* kDefaultFontName = "MS Sans Serif";
inline constexpr int kDefaultFontHeight = -11;

class TFont {
 public:
  TFont() = default;
  // A copy takes the attributes, never the change notification.
  TFont(const TFont& other) { CopyAttributes(other); }
  TFont& operator=(const TFont& other) {
    Assign(other);
    return *this;
  }
  virtual ~TFont() = default;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  // Negative: the character height in pixels without the internal leading;
  // positive: the height of the whole cell.
  int Height() const { return height_; }
  void SetHeight(int height);
  // Points at 96 dots per inch.
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  std::uint8_t Charset() const { return charset_; }
  void SetCharset(std::uint8_t charset);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Copies the base attributes of another font and fires the notification.
  void Assign(const TFont& other);

  void SetOnChange(std::function<void()> handler) { on_change_ = std::move(handler); }

 protected:
  void Changed() const {
    if (on_change_) on_change_();
  }

 private:
  void CopyAttributes(const TFont& other);

  std::string name_ = kDefaultFontName;
  int height_ = kDefaultFontHeight;
  TFontStyles style_;
  std::uint8_t charset_ = DEFAULT_CHARSET;
  TFontPitch pitch_ = fpDefault;
  TColor color_ = clWindowText;
  std::function<void()> on_change_;
};

}  // namespace platform
