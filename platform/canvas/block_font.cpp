#include "platform/canvas/block_font.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

int TBlockFont::CellHeight(const TFont& font) {
  const int h = std::abs(font.Height());
  return h == 0 ? 13 : h;
}

int TBlockFont::Advance(const TFont& font) {
  return std::max(2, CellHeight(font) / 2) + (font.Style().Contains(fsBold) ? 1 : 0);
}

int TBlockFont::TextWidth(const TFont& font, std::string_view text) const {
  return Advance(font) * static_cast<int>(text.size());
}

int TBlockFont::TextHeight(const TFont& font, std::string_view) const { return CellHeight(font); }

TGlyphMask TBlockFont::Render(const TFont& font, std::string_view text) const {
  const int th = CellHeight(font);
  const int advance = Advance(font);
  const bool italic = font.Style().Contains(fsItalic);
  const int slant = italic ? (th - 1) / 3 : 0;
  TGlyphMask mask;
  mask.Width = advance * static_cast<int>(text.size()) + slant;
  mask.Height = th;
  mask.Bits.assign(static_cast<size_t>(mask.Width) * mask.Height, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) <= ' ') continue;
    const int cell = static_cast<int>(i) * advance;
    for (int y = 1; y < th - 1; ++y) {
      const int shift = italic ? (th - 1 - y) / 3 : 0;
      for (int x = 1; x < advance; ++x) mask.Bits[static_cast<size_t>(y) * mask.Width + cell + x + shift] = 1;
    }
  }
  return mask;
}

namespace {
const TFontEngine* installed_engine = nullptr;
}

const TFontEngine& DefaultFontEngine() {
  static const TBlockFont block;
  return installed_engine ? *installed_engine : block;
}

void SetDefaultFontEngine(const TFontEngine* engine) { installed_engine = engine; }

}  // namespace platform
