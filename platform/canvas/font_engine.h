#pragma once
// How a canvas gets its text: a font engine measures a string and draws it
// as a one-bit mask, without smoothing, so that every glyph pixel has the
// exact font colour. Strings are 1251 text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/font.h"

namespace platform {

// The glyph pixels of one string. (Left, Top) is the mask's top-left corner
// relative to the text's own top-left corner; it may lie left of it (a
// glyph reaching back) and the mask may reach beyond TextWidth (italics).
struct TGlyphMask {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Bits;  // Width * Height, row by row; 1 = glyph pixel

  bool At(int x, int y) const { return Bits[static_cast<size_t>(y) * Width + x] != 0; }
};

class TFontEngine {
 public:
  virtual ~TFontEngine() = default;
  virtual int TextWidth(const TFont& font, std::string_view text) const = 0;
  virtual int TextHeight(const TFont& font, std::string_view text) const = 0;
  virtual TGlyphMask Render(const TFont& font, std::string_view text) const = 0;
};

// The engine a canvas uses until it is given another one: the block font
// below, unless another is installed (a face installs its own, SetFace).
const TFontEngine& DefaultFontEngine();
void SetDefaultFontEngine(const TFontEngine* engine);  // nullptr: back to the block font

}  // namespace platform
