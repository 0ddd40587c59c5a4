#pragma once
// UTF-8 sequences one at a time, for the conversions to and from other
// encodings, and the test whether a text is well-formed UTF-8.
#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);

// Decodes the sequence at text[i] into cp and moves i past it. A malformed
// sequence (a stray or missing continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF) gives false, consumes one byte and sets
// cp to U+FFFD, as Windows does.
bool DecodeUtf8(std::string_view text, size_t& i, char32_t& cp);

// True when every byte of the text belongs to a well-formed sequence.
bool IsValidUtf8(std::string_view text);

}  // namespace platform
