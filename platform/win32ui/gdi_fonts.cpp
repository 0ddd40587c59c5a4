#include "platform/win32ui/gdi_fonts.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_text.h"

namespace platform {
namespace {

using FontKey = std::tuple<std::string, int, int, int, int, int>;

class FontCache {
 public:
  ~FontCache() {
    for (auto& [key, font] : fonts_) ::DeleteObject(font);
  }
  HFONT Get(const TFont& font, FontQuality quality) {
    const FontKey key{font.Name(), font.Height(), font.Style().Bits(), font.Charset(), font.Pitch(),
                      static_cast<int>(quality)};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const TFontStyles style = font.Style();
    const int pitch = font.Pitch() == fpFixed ? FIXED_PITCH : font.Pitch() == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    const HFONT made = ::CreateFontW(
        font.Height() == 0 ? kDefaultFontHeight : font.Height(), 0, 0, 0,
        style.Contains(fsBold) ? FW_BOLD : FW_NORMAL, style.Contains(fsItalic), style.Contains(fsUnderline),
        style.Contains(fsStrikeOut), font.Charset(), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        quality == FontQuality::NoAntialias ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY, pitch | FF_DONTCARE,
        Cp1251ToWide(font.Name()).c_str());
    fonts_[key] = made;
    return made;
  }

 private:
  std::map<FontKey, HFONT> fonts_;
};

}  // namespace

HFONT GdiFont(const TFont& font, FontQuality quality) {
  static FontCache cache;
  return cache.Get(font, quality);
}

}  // namespace platform
