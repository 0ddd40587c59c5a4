#pragma once
// UTF-8 (our paths) to UTF-16 (the Windows W calls) and back. Windows only:
// wchar_t is a UTF-16 unit there. A malformed UTF-8 byte becomes U+FFFD.
#include <string>
#include <string_view>

namespace platform {

std::wstring Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::wstring_view text);

}  // namespace platform
