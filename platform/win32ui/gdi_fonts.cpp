#include "platform/win32ui/gdi_fonts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/win32ui/win32_api.h"
#include "platform/text/cp1251.h"
#include "platform/win32ui/win32_text.h"

namespace platform {
namespace {

using FontKey = std::tuple<std::string, int, int, int, int, int>;

// Every text of ours is code page 1251 and reaches GDI through the W
// calls, so a font must hold the Russian letters whatever the system's code
// page for non-Unicode programs is. The platform's default character set
// asks for the Russian one. A Western Windows registers only its own code
// page's variant of the bitmap "MS Sans Serif", and a bitmap font has no
// fallback: the Russian variant is loaded for this program alone from the
// system's font folder when it is there, which keeps the designed widths.
// Where the face still has no Cyrillic letters, a TrueType sans serif that
// has them takes its place, rather than whatever face the system's font
// mapper would choose.
constexpr const wchar_t* kCyrillicSample = L"АБЖЯабжяЁё";
constexpr const wchar_t* kFallbackFaces[] = {L"Microsoft Sans Serif", L"Tahoma", L"Arial"};
// The bitmap faces whose Russian variant a system keeps in its own file.
constexpr struct {
  const wchar_t* face;
  const wchar_t* russian_file;
} kRussianBitmapFiles[] = {{L"MS Sans Serif", L"sserifer.fon"}};

// Loads the Russian variant of a bitmap face, once, privately, before the
// first font of that face is made (the system may keep using what it
// matched for a font once made).
void LoadRussianVariant(const std::wstring& face) {
  static std::map<std::wstring, bool> tried;
  for (const auto& bitmap : kRussianBitmapFiles) {
    if (::lstrcmpiW(bitmap.face, face.c_str()) != 0 || tried[bitmap.face]) continue;
    tried[bitmap.face] = true;
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetWindowsDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring file = std::wstring(folder) + L"\\Fonts\\" + bitmap.russian_file;
    ::AddFontResourceExW(file.c_str(), FR_PRIVATE, nullptr);
  }
}

// Whether the font, as the system really makes it, is the face asked for
// and draws Cyrillic letters.
bool IsFaceWithCyrillic(HFONT font, const std::wstring& face) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  const HGDIOBJ old = ::SelectObject(dc, font);
  wchar_t real[LF_FACESIZE] = {};
  ::GetTextFaceW(dc, LF_FACESIZE, real);
  const int count = ::lstrlenW(kCyrillicSample);
  WORD glyphs[16] = {};
  const DWORD done = ::GetGlyphIndicesW(dc, kCyrillicSample, count, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  if (done == GDI_ERROR || ::lstrcmpiW(real, face.c_str()) != 0) return false;
  for (int i = 0; i < count; ++i)
    if (glyphs[i] == 0xFFFF) return false;
  return true;
}

class FontCache {
 public:
  ~FontCache() {
    for (auto& [key, font] : fonts_) ::DeleteObject(font);
  }
  HFONT Get(const TFont& font, FontQuality quality) {
    const FontKey key{font.Name(), font.Height(), font.Style().Bits(), font.Charset(), font.Pitch(),
                      static_cast<int>(quality)};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const bool ours = font.Charset() == DEFAULT_CHARSET;
    const std::wstring name = Cp1251ToWide(font.Name());
    if (ours) LoadRussianVariant(name);
    HFONT made = Make(font, quality, ours ? RUSSIAN_CHARSET : font.Charset(), name);
    if (ours && !IsFaceWithCyrillic(made, name)) {
      for (const wchar_t* face : kFallbackFaces) {
        HFONT other = Make(font, quality, RUSSIAN_CHARSET, face);
        if (IsFaceWithCyrillic(other, face)) {
          ::DeleteObject(made);
          made = other;
          break;
        }
        ::DeleteObject(other);
      }
    }
    fonts_[key] = made;
    return made;
  }

 private:
  static HFONT Make(const TFont& font, FontQuality quality, BYTE charset, const std::wstring& face) {
    const TFontStyles style = font.Style();
    const int pitch = font.Pitch() == fpFixed ? FIXED_PITCH : font.Pitch() == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    return ::CreateFontW(font.Height() == 0 ? kDefaultFontHeight : font.Height(), 0, 0, 0,
                         style.Contains(fsBold) ? FW_BOLD : FW_NORMAL, style.Contains(fsItalic),
                         style.Contains(fsUnderline), style.Contains(fsStrikeOut), charset, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, quality == FontQuality::NoAntialias ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY,
                         pitch | FF_DONTCARE, face.c_str());
  }

  std::map<FontKey, HFONT> fonts_;
};

// Whether the font has a glyph for every character of text; nothing when
// the system cannot tell (a bitmap font on some systems). Halves of a pair
// are not looked at: the system tells only of single units.
std::optional<bool> HasLetters(HFONT font, std::wstring_view text) {
  std::wstring units;
  for (wchar_t unit : text)
    if (!IS_HIGH_SURROGATE(unit) && !IS_LOW_SURROGATE(unit)) units += unit;
  if (units.empty()) return true;
  std::vector<WORD> glyphs(units.size());
  HDC dc = ::CreateCompatibleDC(nullptr);
  const HGDIOBJ old = ::SelectObject(dc, font);
  const DWORD done =
      ::GetGlyphIndicesW(dc, units.c_str(), static_cast<int>(units.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  if (done == GDI_ERROR) return std::nullopt;
  for (WORD glyph : glyphs)
    if (glyph == 0xFFFF) return false;
  return true;
}

// The faces to try: common ones with many scripts first, then every
// TrueType face of the system, in its order.
int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) {
  if ((type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != L'@')
    reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
  return 1;
}
const std::vector<std::wstring>& FacesToTry() {
  static const std::vector<std::wstring> faces = [] {
    std::vector<std::wstring> all = {L"Tahoma",        L"Microsoft Sans Serif", L"Segoe UI", L"Arial Unicode MS",
                                     L"Microsoft YaHei", L"Yu Gothic",           L"Meiryo",   L"MS UI Gothic",
                                     L"SimSun",        L"Malgun Gothic"};
    LOGFONTW any{};
    any.lfCharSet = DEFAULT_CHARSET;
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::EnumFontFamiliesExW(dc, &any, AddFace, reinterpret_cast<LPARAM>(&all), 0);
    ::DeleteDC(dc);
    return all;
  }();
  return faces;
}

// The designed font's size and style in another face, made once and kept.
HFONT SameSizeIn(HFONT designed, const std::wstring& face) {
  static std::map<std::pair<HFONT, std::wstring>, HFONT> made;
  auto [it, fresh] = made.try_emplace({designed, face}, nullptr);
  if (!fresh) return it->second;
  LOGFONTW font{};
  if (!::GetObjectW(designed, sizeof font, &font)) return nullptr;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
  it->second = ::CreateFontIndirectW(&font);
  return it->second;
}

}  // namespace

HFONT GdiFont(const TFont& font, FontQuality quality) {
  static FontCache cache;
  return cache.Get(font, quality);
}

HFONT FontWithLetters(HFONT designed, std::wstring_view text) {
  // Where the system cannot tell, the designed font is taken to hold what
  // code page 1251 holds, as our fonts are made to.
  const std::optional<bool> has = HasLetters(designed, text);
  const bool all_in_1251 = std::all_of(text.begin(), text.end(), [](wchar_t unit) { return CodePointToCp1251(unit) >= 0; });
  if (has.value_or(all_in_1251)) return designed;
  for (const std::wstring& face : FacesToTry()) {
    HFONT font = SameSizeIn(designed, face);
    if (font && HasLetters(font, text).value_or(false)) return font;
  }
  return designed;
}

}  // namespace platform
