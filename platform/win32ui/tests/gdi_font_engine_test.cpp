// The GDI font engine: the real "MS Sans Serif", measured by GDI, and masks
// drawn without smoothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas/font.h"
#include "platform/win32ui/gdi_font_engine.h"
#include "platform/win32ui/gdi_fonts.h"

// windows.h after our headers: its macros (RGB, DEFAULT_CHARSET, ...) would
// otherwise replace names in them.
#include <windows.h>

namespace platform {
namespace {

const TGdiFontEngine& Engine() { return TGdiFontEngine::Instance(); }

TFont Font(TFontStyles style = {}) {
  TFont font;  // "MS Sans Serif", height -11
  font.SetStyle(style);
  return font;
}

// Draws text with the engine's font, white on black, and counts the pixels
// that are neither.
int GreyPixels(const TFont& font, const std::wstring& text) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 200;
  info.bmiHeader.biHeight = -20;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP image = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old_image = ::SelectObject(dc, image);
  HGDIOBJ old_font = ::SelectObject(dc, static_cast<HFONT>(GdiFont(font, FontQuality::NoAntialias)));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(255, 255, 255));
  ::TextOutW(dc, 2, 2, text.c_str(), static_cast<int>(text.size()));
  ::GdiFlush();
  int grey = 0;
  for (int i = 0; i < 200 * 20; ++i) {
    const DWORD pixel = static_cast<const DWORD*>(bits)[i] & 0xFFFFFF;
    if (pixel != 0 && pixel != 0xFFFFFF) ++grey;
  }
  ::SelectObject(dc, old_font);
  ::SelectObject(dc, old_image);
  ::DeleteObject(image);
  ::DeleteDC(dc);
  return grey;
}

// "MS Sans Serif" where the system has it with Russian letters (Windows
// with code page 1251 for non-Unicode programs); elsewhere a TrueType sans
// serif that has them, of the same character height.
TEST(GdiFontEngine, UsesMsSansSerifOrASansSerifWithRussianLetters) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, static_cast<HFONT>(GdiFont(Font(), FontQuality::NoAntialias)));
  wchar_t face[LF_FACESIZE] = {};
  ::GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  const std::wstring seen = face;
  // Wine has the font when its fonts (Debian's fonts-wine) are in the prefix.
  if (seen != L"MS Sans Serif" && ::GetACP() == 1251 && std::getenv("WINELOADER") == nullptr &&
      ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
    GTEST_SKIP() << "this Wine prefix has no \"MS Sans Serif\" (its fonts are not installed)";
  if (::GetACP() == 1251) {
    EXPECT_EQ(seen, L"MS Sans Serif");
  } else {
    EXPECT_TRUE(seen == L"MS Sans Serif" || seen == L"Microsoft Sans Serif" || seen == L"Tahoma" || seen == L"Arial")
        << std::string(seen.begin(), seen.end());
  }
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 11);  // height -11: the character height
  EXPECT_EQ(Engine().TextHeight(Font(), "x"), metrics.tmHeight);
}

TEST(GdiFontEngine, DrawsNoGreyPixels) {
  for (TFontStyles style : {TFontStyles(), TFontStyles(fsBold), TFontStyles(fsItalic)}) {
    EXPECT_EQ(GreyPixels(Font(style), L"Добавьте свою музыку 50%"), 0) << int(style.Bits());
  }
}

TEST(GdiFontEngine, MasksMatchTheMeasuredText) {
  const std::string text = "\xC8\xE4\xE5\xF2 50%";  // "Идет 50%" in 1251
  const TGlyphMask mask = Engine().Render(Font(), text);
  const int width = Engine().TextWidth(Font(), text);
  ASSERT_GT(mask.Width, 0);
  EXPECT_EQ(mask.Height, Engine().TextHeight(Font(), text));
  EXPECT_GE(mask.Left, -2);
  EXPECT_LE(mask.Left + mask.Width, width + 2);
  EXPECT_GT(mask.Width, width / 2);
  int on = 0;
  for (int y = 0; y < mask.Height; ++y)
    for (int x = 0; x < mask.Width; ++x) on += mask.At(x, y);
  EXPECT_GT(on, 20);
  // Bold is wider; a blank has no glyph pixels; nothing has no width.
  EXPECT_GT(Engine().TextWidth(Font(fsBold), text), width);
  EXPECT_EQ(Engine().Render(Font(), "   ").Width, 0);
  EXPECT_GT(Engine().TextWidth(Font(), "   "), 0);
  EXPECT_EQ(Engine().TextWidth(Font(), ""), 0);
  EXPECT_EQ(Engine().Render(Font(), "").Width, 0);
}

TEST(GdiFontEngine, MeasuresWithTheSameWidthsAsGdi) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, static_cast<HFONT>(GdiFont(Font(), FontQuality::NoAntialias)));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, L"Ж100%", 5, &size);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  EXPECT_EQ(Engine().TextWidth(Font(), "\xC6" "100%"), size.cx);
}

// Every text of the programs is code page 1251, and every one reaches GDI
// through the W calls: the fonts of the windows and of the engine draw
// every Russian letter whatever the system's code page for non-Unicode
// programs (1252 on a Western Windows, where "MS Sans Serif" has none).
TEST(GdiFonts, HaveEveryRussianLetterWhateverTheSystemsCodePage) {
  const std::wstring letters = L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  HDC dc = ::CreateCompatibleDC(nullptr);
  for (FontQuality quality : {FontQuality::Window, FontQuality::NoAntialias})
    for (TFontStyles style : {TFontStyles(), TFontStyles(fsBold)}) {
      HGDIOBJ old = ::SelectObject(dc, static_cast<HFONT>(GdiFont(Font(style), quality)));
      std::vector<WORD> glyphs(letters.size());
      const DWORD done = ::GetGlyphIndicesW(dc, letters.c_str(), static_cast<int>(letters.size()), glyphs.data(),
                                            GGI_MARK_NONEXISTING_GLYPHS);
      wchar_t face[LF_FACESIZE] = {};
      ::GetTextFaceW(dc, LF_FACESIZE, face);
      ::SelectObject(dc, old);
      EXPECT_NE(done, GDI_ERROR);
      EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}), 0)
          << "code page " << ::GetACP() << ", bold " << style.Contains(fsBold) << ", engine "
          << (quality == FontQuality::NoAntialias) << ", face " << std::string(face, face + ::lstrlenW(face));
    }
  ::DeleteDC(dc);
}

}  // namespace
}  // namespace platform
