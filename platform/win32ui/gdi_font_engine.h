#pragma once
// The program's font engine on Windows: GDI with the real fonts and
// antialiasing off (NONANTIALIASED_QUALITY), measuring with
// GetTextExtentPoint32W and drawing each string white on black into a DIB
// section, read back as the one-bit mask.
#include "platform/canvas/font_engine.h"

namespace platform {

class TGdiFontEngine : public TFontEngine {
 public:
  static const TGdiFontEngine& Instance();

  int TextWidth(const TFont& font, std::string_view text) const override;
  int TextHeight(const TFont& font, std::string_view text) const override;
  TGlyphMask Render(const TFont& font, std::string_view text) const override;
};

}  // namespace platform
