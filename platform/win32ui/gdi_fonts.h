#pragma once
// GDI fonts for our fonts, made with CreateFontW once per set of attributes
// and kept until the program ends. A font of the default character set
// draws the Russian letters on every Windows: it asks for the Russian
// character set, and a TrueType sans serif with Cyrillic letters takes the
// place of a face that has none. Window fonts use the system's default
// quality; the font engine's fonts have antialiasing off, so that every
// glyph pixel is fully on or off. Windows only; an HFONT is handed out as
// a void* so this header needs no windows.h.
#include "platform/canvas/font.h"

namespace platform {

enum class FontQuality { Window, NoAntialias };

void* GdiFont(const TFont& font, FontQuality quality);

}  // namespace platform
