#include <windows.h>

#include <bitset>

#include "platform/process/processors.h"

namespace platform {

int ProcessorCount() {
  DWORD_PTR mine = 0, system = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &mine, &system) && mine != 0) {
    return static_cast<int>(std::bitset<sizeof(DWORD_PTR) * 8>(mine).count());
  }
  SYSTEM_INFO info{};
  ::GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? static_cast<int>(info.dwNumberOfProcessors) : 1;
}

}  // namespace platform
