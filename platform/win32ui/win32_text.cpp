#include "platform/win32ui/win32_text.h"

#include "platform/text/cp1251.h"
#include "platform/text/utf16_windows.h"

namespace platform {

std::wstring Cp1251ToWide(std::string_view text) {
  // The paths in a text keep their own letters (ShownText); the rest is
  // 1251 whatever the system's code page.
  return Utf8ToUtf16(ShownText(text));
}

std::string WideToCp1251(std::wstring_view text) {
  // By the one rule of every system (FitTo1251), not the system's best fit.
  std::u32string characters;
  characters.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t unit = text[i];
    if (IS_HIGH_SURROGATE(unit) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1])) {
      characters += 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else {
      characters += unit;
    }
  }
  return CodePointsToCp1251(characters);
}

COLORREF ColorRef(TColor color) {
  if ((color & 0xFF000000u) == 0xFF000000u) return ::GetSysColor(static_cast<int>(color & 0xFFu));
  return color & 0xFFFFFFu;
}

}  // namespace platform
