#pragma once
// GDI fonts for our fonts, made with CreateFontW once per set of attributes
// and kept until the program ends. A font of the default character set
// draws the Russian letters on every Windows: it asks for the Russian
// character set, and a TrueType sans serif with Cyrillic letters takes the
// place of a face that has none. Window fonts use the system's default
// quality; the font engine's fonts have antialiasing off, so that every
// glyph pixel is fully on or off. Windows only.
#include <string_view>

#include "platform/canvas/font.h"
#include "platform/win32ui/win32_api.h"

namespace platform {

enum class FontQuality { Window, NoAntialias };

HFONT GdiFont(const TFont& font, FontQuality quality);

// The font to draw text in where the designed font lacks some of its
// letters (a path's "é" or "久" in the Russian bitmap font): a font of the
// designed one's size whose face has every letter, from a few common faces
// first, then every TrueType face the system has; designed itself when it
// has them all, or when no face has. Made once per face and kept.
HFONT FontWithLetters(HFONT designed, std::wstring_view text);

}  // namespace platform
