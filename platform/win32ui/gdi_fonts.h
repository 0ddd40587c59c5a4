#pragma once
// GDI fonts for our fonts, made with CreateFontW once per set of attributes
// and kept until the program ends. A font of the default character set
// draws the Russian letters on every Windows: it asks for the Russian
// character set, and a TrueType sans serif with Cyrillic letters takes the
// place of a face that has none. Window fonts use the system's default
// quality; the font engine's fonts have antialiasing off, so that every
// glyph pixel is fully on or off. Windows only.
#include "platform/canvas/font.h"
#include "platform/win32ui/win32_api.h"

namespace platform {

enum class FontQuality { Window, NoAntialias };

HFONT GdiFont(const TFont& font, FontQuality quality);

}  // namespace platform
