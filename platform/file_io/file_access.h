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

// The read-only rule: true when the file or folder exists and its mode has
// no write bit.
bool IsReadOnly(const std::string& path);

// The file a write to path lands in: path itself, or, when path is a
// symbolic link, the file the link names, followed through further links
// (a relative link counts from the link's own folder). A link to a missing
// file names the file to create. Returns 0, or ELOOP for a circle of links.
int FollowLinks(const std::string& path, std::string& target);

// 0 when the file at path may be replaced whole (a new file written beside
// it, then renamed over it), path naming the file itself, not a link to it:
// the file, if it exists, must be a plain file and not read-only, and its
// folder must exist and not be read-only. Otherwise an errno value (EACCES,
// ENOENT, ENOTDIR, EISDIR for a folder, EPERM for a device or pipe).
int CheckReplaceable(const std::string& path);

}  // namespace platform
