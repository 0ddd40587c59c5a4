#pragma once
// For the small stand-in programs of the Windows launch and music tests: a
// child that outlives its parent unless the launcher ends it too. The
// program starts a copy of itself with "--lingering-child"; that copy
// only waits 20 s. Windows only; this header needs no windows.h.
#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

// True when args (the program's own, its path first) ask for the
// lingering child; it has then waited its 20 s and the program should end.
bool WasLingeringChild(const std::vector<std::wstring>& args);

// Gives record this process's id, starts the lingering copy of this
// program, gives record its id and waits until it ends. Without a copy
// (the system refused to start it) it returns at once.
void StartLingeringChildAndWait(const std::function<void(unsigned long pid)>& record);

}  // namespace platform::testing
