#include "platform/win32ui/file_dialog_texts.h"

#include "platform/text/utf16_windows.h"
#include "platform/win32ui/win32_text.h"

namespace platform {

std::wstring DialogFilter(std::string_view filter) {
  std::wstring out;
  if (filter.empty()) return out;
  for (size_t start = 0;;) {
    const size_t bar = filter.find('|', start);
    out += Cp1251ToWide(filter.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    out += L'\0';
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  out += L'\0';
  return out;
}

std::vector<std::string> ChosenPaths(std::wstring_view answer) {
  std::vector<std::wstring_view> parts;
  for (size_t start = 0; start < answer.size() && answer[start] != L'\0';) {
    size_t end = answer.find(L'\0', start);
    if (end == std::wstring_view::npos) end = answer.size();
    parts.push_back(answer.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> paths;
  if (parts.size() == 1) {
    paths.push_back(Utf16ToUtf8(parts[0]));
    return paths;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    std::wstring path(parts[0]);
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    path += parts[i];
    paths.push_back(Utf16ToUtf8(path));
  }
  return paths;
}

}  // namespace platform
