#pragma once
// Which file dropped on the window (or given to the program at its start)
// is loaded as a quest project, and the checks that it can be read and is
// one.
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

// The largest project file loaded. A real one holds fifteen short keys, a
// few kilobytes; a larger file is no project, and reading it would keep
// the window waiting.
inline constexpr unsigned long long kMaxProjectSize = 2ull << 20;

// Why a file that opens is not loaded as a project (1251, for the message
// box): it is no plain file (a fifo, a device such as /dev/zero, which
// would keep the reader waiting or never end), or it is larger than
// kMaxProjectSize. Empty when it may be loaded, and when it does not open
// (CheckProjectReadable tells that). Never waits for the file.
std::string ProjectRefusal(const std::string& path);

}  // namespace taskgen
