#pragma once
// UTF-16 little-endian bytes, as Windows' "Unicode" text files hold them,
// to UTF-8 and back.
#include <string>
#include <string_view>

namespace platform {

// The byte-order mark that begins a UTF-16 LE file.
inline constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

// UTF-16 LE bytes (without the mark) to UTF-8. A lone surrogate becomes
// U+FFFD; an odd last byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes);

// UTF-8 to UTF-16 LE bytes (without the mark). Malformed bytes become U+FFFD.
std::string Utf8ToUtf16Le(std::string_view text);

}  // namespace platform
