#pragma once
// The platform's texts for a file that cannot be opened or created:
// "Cannot open file "path". cause" and "Cannot create file "path". cause",
// the cause being the system's description of the error code. 1251 text.
#include <string>

namespace platform {

std::string CannotOpenFileText(const std::string& path, int error);
std::string CannotCreateFileText(const std::string& path, int error);

}  // namespace platform
