#pragma once
// The name of our temporary file beside a file being replaced: ".~", sixteen
// hexadecimal digits made from the replaced file's name, ".", and an end
// that makes it unique ("<stem><end>"). It stays short whatever the name's
// length, so a file whose name takes all 255 bytes a name may have can
// still be replaced; and every write of one name uses the same stem, so a
// temporary file left by a crash is found and removed when that name is
// next written.
#include <string>
#include <string_view>

namespace platform {

// ".~<16 hex digits>." for a file name (without its folder), UTF-8.
std::string TempNameStem(std::string_view file_name);

// Whether entry (a name in the folder) is a temporary name of ours for the
// file named file_name: its stem, or the ".~<file_name>." that earlier
// versions used, then an end as our writers make it: six letters and
// digits (POSIX; under the earlier name not six small letters alone, which
// may be a word such as "backup") or "<process id>.<counter>" (Windows).
bool IsTempNameFor(std::string_view entry, std::string_view file_name);

}  // namespace platform
