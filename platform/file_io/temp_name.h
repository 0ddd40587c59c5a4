#pragma once
// The name of our temporary file beside a file being replaced, the one form
// our writers make on every system:
//
//   ".~" <16 hex digits> "." <8 hex digits> <4 hex digits>
//
// The sixteen digits are a hash of the replaced file's name (its stem), so
// the name stays short whatever the file's name (a file whose name takes
// all 255 bytes a name may have can still be replaced) and says which file
// it belongs to. The eight digits are drawn at random for each write; the
// last four are a check made from the stem and those eight. All digits are
// small hexadecimal ones. A name counts as ours only in exactly this form:
// a person or another program would have to work out both hashes to hit
// it, and a renamed copy of one of ours fails the check.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// ".~<16 hex digits>." for a file name (without its folder), UTF-8.
std::string TempNameStem(std::string_view file_name);

// Our temporary name for file_name with the given eight random digits.
std::string TempNameFor(std::string_view file_name, std::uint32_t unique);

// Our temporary name for file_name with a fresh random part.
std::string NewTempName(std::string_view file_name);

// Whether entry (a name in the folder) is exactly a temporary name of ours
// for the file named file_name. Older forms do not count: a file left by an
// earlier version stays, and so does every name a user may choose.
bool IsTempNameFor(std::string_view entry, std::string_view file_name);

}  // namespace platform
