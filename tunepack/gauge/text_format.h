#pragma once
// The gauge's format routine: a template and one integer in, the text out.
// It understands "%d" (decimal), "%u" (unsigned decimal), "%x" (upper-case
// hexadecimal), each with "-" for left alignment, a width and a precision
// (the least number of digits), and "%%" for one percent sign; every other
// character is copied. Any other directive, a second directive taking an
// argument, a width or precision above 1024 or a lone "%" at the end raise
// EConvertError. The template never reaches the C library's printf family.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace kro {

// A template that cannot be formatted with the argument it is given:
// "Format '<template>' invalid or incompatible with argument".
class EConvertError : public platform::Exception {
  using Exception::Exception;
};

std::string FormatPercentText(std::string_view format, std::int32_t argument);

}  // namespace kro
