#include "platform/win32ui/win32_text.h"

namespace platform {

std::wstring Cp1251ToWide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(static_cast<size_t>(::MultiByteToWideChar(1251, 0, text.data(), size, nullptr, 0)), L'\0');
  ::MultiByteToWideChar(1251, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string WideToCp1251(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::string narrow(static_cast<size_t>(::WideCharToMultiByte(1251, 0, text.data(), size, nullptr, 0, "?", nullptr)),
                     '\0');
  ::WideCharToMultiByte(1251, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), "?", nullptr);
  return narrow;
}

COLORREF ColorRef(TColor color) {
  if ((color & 0xFF000000u) == 0xFF000000u) return ::GetSysColor(static_cast<int>(color & 0xFFu));
  return color & 0xFFFFFFu;
}

}  // namespace platform
