#pragma once
// Reading a file whole, and replacing a file whole so that a failed or
// interrupted write never leaves it truncated.
#include <string>
#include <string_view>

namespace platform {

// Reads all bytes of the file. Returns 0, or the errno value of the failure.
int ReadWholeFile(const std::string& path, std::string& content);

// Writes data to a temporary file beside path, then renames it over path
// (see replacement_file.h: a link is followed, an existing file keeps its
// permission bits, the read-only rule is obeyed). Returns 0, or the errno
// value of the failure; on failure the file at path is unchanged and no
// temporary file is left.
int ReplaceFileWhole(const std::string& path, std::string_view data);

}  // namespace platform
