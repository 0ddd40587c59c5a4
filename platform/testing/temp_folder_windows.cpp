#include "platform/testing/temp_folder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/testing/native_path.h"
#include "platform/text/utf16_windows.h"

namespace platform::testing {
namespace fs = std::filesystem;
namespace {

void SetReadOnlyAttribute(const std::wstring& path, bool read_only) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  const DWORD changed = read_only ? (attributes | FILE_ATTRIBUTE_READONLY) : (attributes & ~FILE_ATTRIBUTE_READONLY);
  ::SetFileAttributesW(path.c_str(), changed);
}

}  // namespace

TempFolder::TempFolder() {
  wchar_t base[MAX_PATH + 1];
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, base);
  if (n == 0 || n > MAX_PATH) throw std::runtime_error("no temporary folder");
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::wstring name = std::wstring(base, n) + L"tooltest." + std::to_wstring(::GetCurrentProcessId()) +
                              L"." + std::to_wstring(counter++);
    if (::CreateDirectoryW(name.c_str(), nullptr)) {
      path_ = Utf16ToUtf8(name) + "\\";
      return;
    }
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(NativePath(path_), ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    SetReadOnlyAttribute(it->path().wstring(), false);
  }
  fs::remove_all(NativePath(path_), ec);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(NativePath(path_ + std::string(name)), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write test file " + std::string(name));
}

void TempFolder::MakeDir(std::string_view name) const {
  fs::create_directories(NativePath(path_ + std::string(name)));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SetReadOnly(const std::string& path, bool read_only) {
  const std::wstring wide = Utf8ToUtf16(path);
  if (::GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) {
    throw std::runtime_error("no such path " + path);
  }
  SetReadOnlyAttribute(wide, read_only);
}

}  // namespace platform::testing
