#include <gtest/gtest.h>

#include "tunepack/gauge/text_format.h"

namespace kro {
namespace {

TEST(FormatPercentText, Directives) {
  struct Case {
    const char* format;
    int argument;
    const char* text;
  };
  const Case cases[] = {
      {"%d%%", 37, "37%"},
      {"%d%%", 0, "0%"},
      {"\xC8\xE4\xE5\xF2 \xEA\xEE\xED\xE2\xE5\xF0\xF2\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5...", 50,
       "\xC8\xE4\xE5\xF2 \xEA\xEE\xED\xE2\xE5\xF0\xF2\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5..."},
      {"", 5, ""},
      {"%%", 5, "%"},
      {"%5d|", 42, "   42|"},
      {"%-5d|", 42, "42   |"},
      {"%.3d", 7, "007"},
      {"%6.3d", -7, "  -007"},
      {"%d", -2147483647 - 1, "-2147483648"},
      {"%u", -1, "4294967295"},
      {"%x", 255, "FF"},
      {"%4X", 26, "  1A"},
      {"%D", 9, "9"},
      {"a%db", 1, "a1b"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPercentText(c.format, c.argument), c.text) << c.format;
}

TEST(FormatPercentText, TemplatesItCannotFillRaiseANamedError) {
  for (const char* format : {"%s", "%d %d", "%f", "%n", "%p", "%*d", "%1:d", "50%", "%-", "%2000d", "%.5000d", "%d%s"}) {
    try {
      FormatPercentText(format, 5);
      ADD_FAILURE() << format << " was formatted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("Format '") + format + "' invalid or incompatible with argument");
    }
  }
}

}  // namespace
}  // namespace kro
