// file_holder.exe <path> <share bits> <let go after ms, or -1> <ready event>
// Opens the file for reading with the given FILE_SHARE_* bits, signals the
// named event, and closes the file and ends after the given time (or holds
// it until it is ended). Ends with 1 at once when the file cannot be opened.
#include <windows.h>
#include <shellapi.h>

#include <string>

int main() {
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (argv == nullptr || argc != 5) return 2;
  const DWORD share = static_cast<DWORD>(std::stoul(argv[2]));
  const int let_go_ms = std::stoi(argv[3]);
  HANDLE file = ::CreateFileW(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[4]);
  if (ready != nullptr) ::SetEvent(ready);
  ::Sleep(let_go_ms < 0 ? INFINITE : static_cast<DWORD>(let_go_ms));
  ::CloseHandle(file);
  return 0;
}
