#pragma once
// The texts the common file dialogs take and give, in UTF-16 as the W calls
// do. Plain C++: no windows.h.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// "name|patterns|name|patterns" (1251) as the dialog's filter: each part
// followed by a NUL, and one more NUL at the end.
std::wstring DialogFilter(std::string_view filter);

// The dialog's answer as full paths (UTF-8): one path, or with several
// chosen files the folder and then each name, each followed by a NUL and
// the list by one more.
std::vector<std::string> ChosenPaths(std::wstring_view answer);

}  // namespace platform
