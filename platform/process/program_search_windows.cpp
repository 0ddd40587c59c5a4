// The system's lookup of a program named without a folder, made from our
// own program folder: the folder of the running program, the current
// folder, the system folders, then the folders of the search path.
#include <windows.h>

#include <vector>

#include "platform/file_io/program_folder.h"
#include "platform/process/program_search.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {

bool IsFile(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring WithSeparator(std::wstring folder) {
  if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  return folder;
}

// A folder the system names by a call that fills a buffer.
template <typename Call>
std::wstring SystemFolder(Call call) {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  const UINT n = call(buffer.data(), static_cast<UINT>(buffer.size()));
  if (n == 0 || n >= buffer.size()) return std::wstring();
  return WithSeparator(std::wstring(buffer.data(), n));
}

std::wstring CurrentFolder() {
  const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return std::wstring();
  std::vector<wchar_t> buffer(size);
  const DWORD n = ::GetCurrentDirectoryW(size, buffer.data());
  if (n == 0 || n >= size) return std::wstring();
  return WithSeparator(std::wstring(buffer.data(), n));
}

std::vector<std::wstring> SearchPath() {
  std::vector<std::wstring> folders;
  const DWORD size = ::GetEnvironmentVariableW(L"PATH", nullptr, 0);
  if (size == 0) return folders;
  std::vector<wchar_t> buffer(size);
  const DWORD n = ::GetEnvironmentVariableW(L"PATH", buffer.data(), size);
  if (n == 0 || n >= size) return folders;
  const std::wstring list(buffer.data(), n);
  size_t start = 0;
  for (;;) {
    const size_t end = list.find(L';', start);
    std::wstring folder = list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    // An entry may stand between double quotes.
    if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"') {
      folder = folder.substr(1, folder.size() - 2);
    }
    if (!folder.empty()) folders.push_back(WithSeparator(folder));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return folders;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  if (name.empty()) return std::string();
  std::wstring wide = Utf8ToUtf16(name);
  // As the system does: a name without an extension means an .exe.
  const size_t last_part = wide.find_last_of(L"\\/:");
  const size_t dot = wide.rfind(L'.');
  if (dot == std::wstring::npos || (last_part != std::wstring::npos && dot < last_part)) wide += L".exe";
  if (last_part != std::wstring::npos) return IsFile(wide) ? Utf16ToUtf8(wide) : std::string();

  std::vector<std::wstring> folders = {Utf8ToUtf16(ProgramFolder()), CurrentFolder(),
                                       SystemFolder(::GetSystemDirectoryW)};
  const std::wstring windows = SystemFolder(::GetWindowsDirectoryW);
  if (!windows.empty()) {
    folders.push_back(windows + L"System\\");  // the 16-bit system folder
    folders.push_back(windows);
  }
  for (std::wstring& folder : SearchPath()) folders.push_back(std::move(folder));
  for (const std::wstring& folder : folders) {
    if (!folder.empty() && IsFile(folder + wide)) return Utf16ToUtf8(folder + wide);
  }
  return std::string();
}

}  // namespace platform
