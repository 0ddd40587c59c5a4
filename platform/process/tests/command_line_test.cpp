#include "platform/process/command_line.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, SplitsByTheWindowsRules) {
  struct Case {
    const char* line;
    Args args;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"prog", {"prog"}},
      {"lame.exe --mp3input --decode \"/m/a b.mp3\" \"/p f/guitar_1.wav\"",
       {"lame.exe", "--mp3input", "--decode", "/m/a b.mp3", "/p f/guitar_1.wav"}},
      {"oggenc2.exe -r -b 32 --resample 44100 --downmix  \"/p/guitar_2.wav\"",
       {"oggenc2.exe", "-r", "-b", "32", "--resample", "44100", "--downmix", "/p/guitar_2.wav"}},
      {"\"C:\\my prog\\x.exe\" a", {"C:\\my prog\\x.exe", "a"}},
      {"p a\tb", {"p", "a", "b"}},
      {"p \"\"", {"p", ""}},
      {"p a\"b c\"d", {"p", "ab cd"}},
      {"p \\\\server\\share", {"p", "\\\\server\\share"}},
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},   // 2 backslashes + quote
      {"p a\\\"b", {"p", "a\"b"}},           // 1 backslash + quote
      {"p \"a\"\"b\"", {"p", "a\"b"}},       // "" inside quotes
      {"p \"unclosed arg", {"p", "unclosed arg"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

TEST(CommandLine, QuotedArgumentsComeBackWhole) {
  for (const char* text : {"", "plain", "/m/a b.mp3", "/m/с кириллицей.mp3", "a\"b", "\" --preset x \"",
                           "ends\\", "mid\\\"q", "\\\\", "tab\there"}) {
    const std::string line = "p " + QuoteArgument(text) + " last";
    EXPECT_EQ(SplitCommandLine(line), (Args{"p", text, "last"})) << line;
  }
  EXPECT_EQ(QuoteArgument("/p f/guitar_1.wav"), "\"/p f/guitar_1.wav\"");
}

}  // namespace
}  // namespace platform
