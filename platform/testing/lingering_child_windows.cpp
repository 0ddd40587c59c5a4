#include "platform/testing/lingering_child.h"

#include <windows.h>

namespace platform::testing {

namespace {

constexpr wchar_t kLingeringChild[] = L"--lingering-child";

std::wstring OwnPath() {
  wchar_t buffer[MAX_PATH * 4];
  const DWORD n = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4);
  return std::wstring(buffer, n);
}

}  // namespace

bool WasLingeringChild(const std::vector<std::wstring>& args) {
  if (args.size() < 2 || args[1] != kLingeringChild) return false;
  ::Sleep(20000);
  return true;
}

void StartLingeringChildAndWait(const std::function<void(unsigned long pid)>& record) {
  record(::GetCurrentProcessId());
  std::wstring child = L"\"" + OwnPath() + L"\" " + kLingeringChild;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(nullptr, child.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &info)) {
    return;
  }
  record(info.dwProcessId);
  ::WaitForSingleObject(info.hProcess, INFINITE);
  ::CloseHandle(info.hThread);
  ::CloseHandle(info.hProcess);
}

}  // namespace platform::testing
