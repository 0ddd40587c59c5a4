#pragma once
// Texts at the window edge on Windows: 1251 text (the paths in it with
// their own letters: ShownText in platform/text/cp1251.h) to the UTF-16 of
// the W calls and back (by the rule of FitTo1251 in platform/text/cp1251.h, the
// same as on every system: é as e, 中 as "?"), and colours as
// the system's COLORREF. Windows only.
#include <string>
#include <string_view>

#include "platform/canvas/color.h"
#include "platform/win32ui/win32_api.h"

namespace platform {

std::wstring Cp1251ToWide(std::string_view text);
std::string WideToCp1251(std::wstring_view text);

// The characters of UTF-16 text (a pair makes one; a lone half counts as
// one, as the controls show it), and back.
std::u32string Characters(std::wstring_view units);
std::wstring Units(std::u32string_view characters);

// A TColor as a COLORREF: a system colour is the system's own value now.
COLORREF ColorRef(TColor color);

}  // namespace platform
