#pragma once
// Paths on an outside program's command line, in a form the program can
// open. A Windows console program written with a plain main (as many
// Windows builds of the encoders are) gets its arguments converted to the
// system's ANSI code page, which has no room for most letters of other
// scripts: "Кино.mp3" arrives as "????.mp3" under code page 1252, "Café.mp3"
// as "Cafe.mp3" under 1251, and neither can be opened. Nor can such a
// program open a path of MAX_PATH (260) characters or more. Such a path is
// passed in its short (8.3) form, which is plain ASCII and shorter.
// Elsewhere a program gets the path's bytes as they are.
#include <string>

namespace platform {

// path itself when it survives the way there unchanged; otherwise its
// short form (for a file not made yet: the short form of its folder with
// its own name), or empty when that does not survive either (a volume
// without short names).
std::string ArgumentPath(const std::string& path);

}  // namespace platform
