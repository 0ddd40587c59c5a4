#pragma once
#include <string>

namespace platform {

// The system's description of an error code, as 1251 text, with trailing
// spaces, line breaks and full stops cut off.
std::string SysErrorMessage(int error);

}  // namespace platform
