#pragma once
// The two text rules every output of the tools uses.
#include <string>
#include <string_view>

namespace platform {

// Removes every byte of value 32 or below from both ends; bytes 128..255
// count as text.
std::string Trim(std::string_view text);

// Turns every byte below 32 into a space, then trims: a line break (CR LF)
// inside the text becomes two spaces.
std::string FlattenText(std::string_view text);

}  // namespace platform
