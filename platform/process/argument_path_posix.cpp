#include "platform/process/argument_path.h"

namespace platform {

// A POSIX program gets the bytes of its arguments unchanged.
std::string ArgumentPath(const std::string& path) { return path; }

}  // namespace platform
