#pragma once
// A Windows-style command line: one text holding the program name and its
// arguments, split into separate arguments by the rules the Windows C
// runtime uses, so that the started program gets exactly the arguments the
// text says — no shell, no other splitting.
//
// Program name (first word): up to the first blank, or between double
// quotes when it starts with one; backslashes are plain characters there.
// Arguments after it are separated by blanks (space, tab); a double quote
// starts or ends a quoted part in which blanks are kept; "" inside a quoted
// part is one literal quote; 2n backslashes before a quote give n
// backslashes and the quote acts as above, 2n+1 give n backslashes and a
// literal quote; other backslashes are plain characters.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::vector<std::string> SplitCommandLine(std::string_view command_line);

// text between double quotes, escaped so that SplitCommandLine gives back
// exactly text as one argument. A text without double quotes and without
// a trailing backslash is simply put between double quotes.
std::string QuoteArgument(std::string_view text);

}  // namespace platform
