#include "platform/win32ui/gdi_font_engine.h"

#include <algorithm>
#include <string>

#include "platform/win32ui/gdi_fonts.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_native.h"
#include "platform/win32ui/win32_text.h"

namespace platform {
namespace {

// A memory DC with the engine's font for one font selected.
class FontDc {
 public:
  explicit FontDc(const TFont& font) : dc_(::CreateCompatibleDC(nullptr)) {
    old_font_ = ::SelectObject(dc_, GdiFont(font, FontQuality::NoAntialias));
  }
  ~FontDc() {
    ::SelectObject(dc_, old_font_);
    ::DeleteDC(dc_);
  }
  FontDc(const FontDc&) = delete;
  FontDc& operator=(const FontDc&) = delete;
  HDC Get() const { return dc_; }

  SIZE Extent(const std::wstring& text) const {
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }
  TEXTMETRICW Metrics() const {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc_, &metrics);
    return metrics;
  }

 private:
  HDC dc_;
  HGDIOBJ old_font_;
};

}  // namespace

const TGdiFontEngine& TGdiFontEngine::Instance() {
  static const TGdiFontEngine engine;
  return engine;
}

int TGdiFontEngine::TextWidth(const TFont& font, std::string_view text) const {
  return static_cast<int>(FontDc(font).Extent(Cp1251ToWide(text)).cx);
}

int TGdiFontEngine::TextHeight(const TFont& font, std::string_view) const {
  return static_cast<int>(FontDc(font).Metrics().tmHeight);
}

TGlyphMask TGdiFontEngine::Render(const TFont& font, std::string_view text) const {
  const std::wstring wide = Cp1251ToWide(text);
  FontDc dc(font);
  const TEXTMETRICW metrics = dc.Metrics();
  const int width = static_cast<int>(dc.Extent(wide).cx);
  const int height = static_cast<int>(metrics.tmHeight);
  // Room for glyphs reaching beyond their advance (italics, overhangs).
  const int pad = height / 2 + 2 + static_cast<int>(metrics.tmOverhang);
  const int image_width = width + 2 * pad;
  TGlyphMask mask;
  if (wide.empty() || height <= 0) return mask;

  BITMAPINFO info;
  FillTopDownInfo(info, image_width, height);
  void* bits = nullptr;
  const HBITMAP image = ::CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!image || !bits) return mask;
  const HGDIOBJ old_image = ::SelectObject(dc.Get(), image);
  std::fill_n(static_cast<DWORD*>(bits), static_cast<size_t>(image_width) * height, 0u);
  ::SetBkMode(dc.Get(), TRANSPARENT);
  ::SetTextColor(dc.Get(), RGB(255, 255, 255));
  ::SetTextAlign(dc.Get(), TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ::TextOutW(dc.Get(), pad, 0, wide.c_str(), static_cast<int>(wide.size()));
  ::GdiFlush();

  const auto* pixels = static_cast<const DWORD*>(bits);
  auto on = [&](int x, int y) { return ((pixels[static_cast<size_t>(y) * image_width + x] >> 8) & 0xFF) >= 128; };
  int first = image_width, last = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < image_width; ++x)
      if (on(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  if (last >= first) {
    mask.Left = first - pad;
    mask.Top = 0;
    mask.Width = last - first + 1;
    mask.Height = height;
    mask.Bits.resize(static_cast<size_t>(mask.Width) * mask.Height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < mask.Width; ++x) mask.Bits[static_cast<size_t>(y) * mask.Width + x] = on(first + x, y);
  }
  ::SelectObject(dc.Get(), old_image);
  ::DeleteObject(image);
  return mask;
}

}  // namespace platform
