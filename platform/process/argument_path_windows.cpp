#include <windows.h>

#include <vector>

#include "platform/process/argument_path.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {

// Whether text comes back unchanged from the ANSI code page.
bool SurvivesAnsiCodePage(const std::wstring& text) {
  if (text.empty()) return true;
  const int length = static_cast<int>(text.size());
  const int bytes = ::WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return false;
  std::string ansi(static_cast<size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), bytes, nullptr, nullptr);
  const int units = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, nullptr, 0);
  if (units <= 0) return false;
  std::wstring back(static_cast<size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, back.data(), units);
  return back == text;
}

// Whether a path reaches such a program whole: it comes back unchanged
// from the ANSI code page (best-fit replacements such as "é" for "e"
// included), and it is shorter than MAX_PATH, the most a program that is
// not long-path aware can open.
bool Reaches(const std::wstring& text) {
  return text.size() < MAX_PATH && SurvivesAnsiCodePage(text);
}

// The short form of path, or empty when the system gives none.
std::wstring ShortForm(const std::wstring& path) {
  const DWORD needed = ::GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return std::wstring();
  std::vector<wchar_t> buffer(needed);
  const DWORD n = ::GetShortPathNameW(path.c_str(), buffer.data(), needed);
  if (n == 0 || n >= needed) return std::wstring();
  return std::wstring(buffer.data(), n);
}

}  // namespace

std::string ArgumentPath(const std::string& path) {
  const std::wstring wide = Utf8ToUtf16(path);
  if (Reaches(wide)) return path;
  // Only what exists has a short form: the file itself, or the folders
  // above a file that a program is still to write.
  std::wstring head = wide;
  std::wstring tail;
  while (!head.empty()) {
    const std::wstring short_head = ShortForm(head);
    if (!short_head.empty()) {
      const std::wstring whole = short_head + tail;
      return Reaches(whole) ? Utf16ToUtf8(whole) : std::string();
    }
    // One level up, the separator kept with the folder.
    const size_t last = head.find_last_not_of(L"\\/");
    const size_t cut = last == std::wstring::npos ? last : head.find_last_of(L"\\/", last);
    if (cut == std::wstring::npos) break;
    tail = head.substr(cut + 1) + tail;
    head.resize(cut + 1);
  }
  return std::string();
}

}  // namespace platform
