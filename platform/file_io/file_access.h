#pragma once
// Questions about files and folders, and the read-only rule.
//
// A file or folder whose mode has no write bit at all counts as read-only,
// as the read-only attribute does on Windows. The rule holds for every user,
// root included, so that a protected file is never overwritten by a tool
// that happens to run with more rights than its user.
#include <string>

namespace platform {

bool FileExists(const std::string& path);       // a file, not a folder
bool DirectoryExists(const std::string& path);

// The folder part of a path, with its trailing separator ("" for none).
std::string ExtractFilePath(const std::string& path);

// 0 when the file at path may be created or rewritten in place: an existing
// file must not be read-only; a new file needs an existing folder that is
// not read-only. Otherwise an errno value (EACCES, ENOENT, ENOTDIR, EISDIR).
int CheckWritable(const std::string& path);

// 0 when the file may be replaced whole (a new file written beside it, then
// renamed over it): the file, if it exists, and its folder must both be
// writable by the rule above.
int CheckReplaceable(const std::string& path);

}  // namespace platform
