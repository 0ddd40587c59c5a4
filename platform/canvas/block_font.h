#pragma once
// A small built-in font whose pixels are known exactly, independent of the
// machine's fonts. The cell is |Height| pixels high (13 for a height of 0)
// and every character advances by half of that (at least 2), one more when
// bold. A printable character is a solid block: all columns of its cell but
// the first, all rows but the first and the last. Blanks and control
// characters draw nothing. Italics shear the block: row j moves right by
// (cell height - 1 - j) div 3.
#include "platform/canvas/font_engine.h"

namespace platform {

class TBlockFont : public TFontEngine {
 public:
  static int CellHeight(const TFont& font);
  static int Advance(const TFont& font);

  int TextWidth(const TFont& font, std::string_view text) const override;
  int TextHeight(const TFont& font, std::string_view text) const override;
  TGlyphMask Render(const TFont& font, std::string_view text) const override;
};

}  // namespace platform
