#include "platform/testing/file_holder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/text/utf16_windows.h"

namespace platform::testing {
namespace {

// The helper program in the build tree, which Wine shows as drive Z:.
std::wstring HolderProgram() {
  std::wstring exe = L"Z:" FILE_HOLDER_EXE;
  for (wchar_t& c : exe)
    if (c == L'/') c = L'\\';
  return exe;
}

}  // namespace

FileHolder::FileHolder(const std::string& path, unsigned long share, int let_go_ms) {
  static unsigned counter = 0;
  const std::wstring ready =
      L"file_holder_ready_" + std::to_wstring(::GetCurrentProcessId()) + L"_" + std::to_wstring(counter++);
  HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, ready.c_str());
  std::wstring line = L"file_holder.exe \"" + Utf8ToUtf16(path) + L"\" " + std::to_wstring(share) + L" " +
                      std::to_wstring(let_go_ms) + L" " + ready;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const std::wstring program = HolderProgram();
  if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &info)) {
    ADD_FAILURE() << "cannot start the file holder";
    ::CloseHandle(event);
    return;
  }
  ::CloseHandle(info.hThread);
  process_ = info.hProcess;
  HANDLE both[] = {event, info.hProcess};
  // The helper ends at once when it cannot open the file.
  if (::WaitForMultipleObjects(2, both, FALSE, 10000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the file holder could not open " << path;
  }
  ::CloseHandle(event);
}

FileHolder::~FileHolder() {
  if (process_ == nullptr) return;
  ::TerminateProcess(process_, 1);
  ::WaitForSingleObject(process_, INFINITE);
  ::CloseHandle(process_);
}

}  // namespace platform::testing
