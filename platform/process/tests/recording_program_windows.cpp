// A small Windows program for the launch tests. It writes, in UTF-8, to the
// file that the environment variable RECORD_TO names: its command line as
// it got it, its own path, its current folder, how its window was to be
// shown, and its arguments one per line. SLEEP_MS makes it wait first,
// WAIT_FOR_FILE until that file is there (at most a minute);
// CHILD_PIDS makes it start a copy of itself that waits 20 s, both writing
// their process ids to that file, then wait for the copy; EXIT_CODE is its
// exit code.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/testing/lingering_child.h"
#include "platform/text/utf16_windows.h"

#include <windows.h>
#include <shellapi.h>

namespace {

std::wstring Env(const wchar_t* name) {
  wchar_t buffer[4096];
  const DWORD n = ::GetEnvironmentVariableW(name, buffer, 4096);
  return n > 0 && n < 4096 ? std::wstring(buffer, n) : std::wstring();
}

void Append(const std::wstring& file, const std::string& text) {
  FILE* f = ::_wfopen(file.c_str(), L"ab");
  if (f == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::wstring OwnPath() {
  wchar_t buffer[MAX_PATH * 4];
  const DWORD n = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4);
  return std::wstring(buffer, n);
}

}  // namespace

int main() {
  const std::wstring line = ::GetCommandLineW();
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(line.c_str(), &argc);
  if (platform::testing::WasLingeringChild({argv, argv + argc})) return 0;
  const std::wstring sleep = Env(L"SLEEP_MS");
  if (!sleep.empty()) ::Sleep(static_cast<DWORD>(std::wcstoul(sleep.c_str(), nullptr, 10)));
  const std::wstring wait_for = Env(L"WAIT_FOR_FILE");
  for (int i = 0; !wait_for.empty() && i < 6000 && ::GetFileAttributesW(wait_for.c_str()) == INVALID_FILE_ATTRIBUTES;
       ++i) {
    ::Sleep(10);
  }

  const std::wstring pids = Env(L"CHILD_PIDS");
  if (!pids.empty()) {
    platform::testing::StartLingeringChildAndWait(
        [&](unsigned long pid) { Append(pids, std::to_string(pid) + "\n"); });
    return 0;
  }

  const std::wstring record = Env(L"RECORD_TO");
  if (!record.empty()) {
    wchar_t cwd[MAX_PATH * 4];
    const DWORD n = ::GetCurrentDirectoryW(MAX_PATH * 4, cwd);
    STARTUPINFOW startup{};
    ::GetStartupInfoW(&startup);
    using platform::Utf16ToUtf8;
    std::string text = "line: " + Utf16ToUtf8(line) + "\nexe: " + Utf16ToUtf8(OwnPath()) + "\ncwd: " +
                       Utf16ToUtf8(std::wstring(cwd, n)) + "\nshow: " +
                       std::to_string(startup.dwFlags & STARTF_USESHOWWINDOW) + " " +
                       std::to_string(startup.wShowWindow) + "\n";
    for (int i = 1; i < argc; ++i) text += "arg: " + Utf16ToUtf8(argv[i]) + "\n";
    Append(record, text);
  }
  const std::wstring code = Env(L"EXIT_CODE");
  return code.empty() ? 0 : static_cast<int>(std::wcstoul(code.c_str(), nullptr, 10));
}
