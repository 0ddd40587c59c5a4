#include "tunepack/gauge/text_format.h"

#include <cctype>

namespace kro {
namespace {

constexpr int kLargestWidth = 1024;

[[noreturn]] void Fail(std::string_view format) {
  throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

std::string Digits(std::uint32_t value, unsigned base) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[value % base]);
    value /= base;
  } while (value != 0);
  return out;
}

// A number after "%", "-" or ".": its value, or -1 when no digit follows.
int ReadNumber(std::string_view format, size_t& i) {
  if (i >= format.size() || !std::isdigit(static_cast<unsigned char>(format[i]))) return -1;
  int value = 0;
  while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
    value = value * 10 + (format[i] - '0');
    if (value > kLargestWidth) Fail(format);
    ++i;
  }
  return value;
}

}  // namespace

std::string FormatPercentText(std::string_view format, std::int32_t argument) {
  std::string out;
  bool argument_used = false;
  for (size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    ++i;
    if (i < format.size() && format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    bool left = false;
    if (i < format.size() && format[i] == '-') {
      left = true;
      ++i;
    }
    const int width = ReadNumber(format, i);
    int precision = -1;
    if (i < format.size() && format[i] == '.') {
      ++i;
      precision = ReadNumber(format, i);
      if (precision < 0) precision = 0;
    }
    if (i >= format.size()) Fail(format);
    const char type = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i++])));
    if ((type != 'd' && type != 'u' && type != 'x') || argument_used) Fail(format);
    argument_used = true;

    std::string sign;
    std::string digits;
    if (type == 'd') {
      const std::int64_t v = argument;
      if (v < 0) sign = "-";
      digits = Digits(static_cast<std::uint32_t>(v < 0 ? -v : v), 10);
    } else {
      digits = Digits(static_cast<std::uint32_t>(argument), type == 'x' ? 16 : 10);
    }
    if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
    std::string field = sign + digits;
    if (width > static_cast<int>(field.size())) {
      const std::string pad(width - field.size(), ' ');
      field = left ? field + pad : pad + field;
    }
    out += field;
  }
  return out;
}

}  // namespace kro
