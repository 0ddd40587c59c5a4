#pragma once
// Deleting a file, creating one folder and removing an empty one, the way
// the Windows calls do: each either works or fails without effect, and the
// caller may ignore the outcome. All obey the read-only rule of platform/file_io/file_access.h.
#include <string>

namespace platform {

// Deletes one file (never a folder). Fails when the file is missing or
// read-only, or its folder is read-only.
bool DeleteFile(const std::string& path);

// Creates exactly one folder level. Fails when the folder exists already,
// its parent is missing or the parent is read-only.
bool CreateDirectory(const std::string& path);

// Removes one empty folder. Fails when it is missing, not empty, or its
// parent is read-only.
bool RemoveDirectory(const std::string& path);

}  // namespace platform
