#pragma once
// Which file dropped on the window (or given to the program at its start)
// is loaded as a quest project, and the check that it can be read.
#include <optional>
#include <string>
#include <vector>

namespace taskgen {

// The project file of a drop: the one path when there is exactly one and
// it is a file (not a folder) whose name ends in ".qti" in any letter case;
// nothing otherwise.
std::optional<std::string> DroppedProject(const std::vector<std::string>& paths);

// Raises EFOpenError ("Cannot open file "path". cause") when the file cannot
// be opened for reading. Loading such a file would give an all-default
// quest without a word; a file the user named outside the dialog is told
// about instead.
void CheckProjectReadable(const std::string& path);

}  // namespace taskgen
