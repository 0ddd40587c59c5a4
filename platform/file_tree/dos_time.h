#pragma once
// File dates as the DOS date and time hold them: local time, a resolution
// of 2 seconds (odd seconds rounded down), years 1980 to 2107 only.
#include <ctime>
#include <optional>

namespace platform {

// The instant the DOS date of t stands for, or nothing when t's local year
// lies outside 1980..2107.
std::optional<std::time_t> RoundToDosTime(std::time_t t);

}  // namespace platform
