#include "platform/file_tree/dos_time.h"

namespace platform {

std::optional<std::time_t> RoundToDosTime(std::time_t t) {
  std::tm local {};
  if (::localtime_r(&t, &local) == nullptr) return std::nullopt;
  const int year = local.tm_year + 1900;
  if (year < 1980 || year > 2107) return std::nullopt;
  local.tm_sec &= ~1;
  // tm_isdst stays as localtime gave it: in the hour that the change back
  // from summer time repeats, it tells which of the two instants is meant.
  const std::time_t back = std::mktime(&local);
  if (back == static_cast<std::time_t>(-1)) return std::nullopt;
  return back;
}

}  // namespace platform
