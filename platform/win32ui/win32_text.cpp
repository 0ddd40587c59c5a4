#include "platform/win32ui/win32_text.h"

#include "platform/text/cp1251.h"
#include "platform/text/utf16_windows.h"

namespace platform {

std::wstring Cp1251ToWide(std::string_view text) {
  // The paths in a text keep their own letters (ShownText); the rest is
  // 1251 whatever the system's code page.
  return Utf8ToUtf16(ShownText(text));
}

std::u32string Characters(std::wstring_view units) {
  std::u32string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const wchar_t unit = units[i];
    if (IS_HIGH_SURROGATE(unit) && i + 1 < units.size() && IS_LOW_SURROGATE(units[i + 1])) {
      out += 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else {
      out += unit;
    }
  }
  return out;
}

std::wstring Units(std::u32string_view characters) {
  std::wstring out;
  for (char32_t c : characters) {
    if (c >= 0x10000) {
      out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<wchar_t>(c);
    }
  }
  return out;
}

std::string WideToCp1251(std::wstring_view text) {
  // By the one rule of every system (FitTo1251), not the system's best fit.
  return CodePointsToCp1251(Characters(text));
}

COLORREF ColorRef(TColor color) {
  if ((color & 0xFF000000u) == 0xFF000000u) return ::GetSysColor(static_cast<int>(color & 0xFFu));
  return color & 0xFFFFFFu;
}

}  // namespace platform
