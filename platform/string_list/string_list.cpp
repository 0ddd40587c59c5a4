#include "platform/string_list/string_list.h"

#include "platform/errors/errors.h"
#include "platform/file_io/file_errors.h"
#include "platform/file_io/whole_file.h"
#include "platform/text/cp1251.h"

namespace platform {

int TStringList::IndexOfName(std::string_view name) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const size_t eq = lines_[i].find('=');
    if (eq == std::string::npos) continue;
    if (SameText1251(std::string_view(lines_[i]).substr(0, eq), name)) return static_cast<int>(i);
  }
  return -1;
}

std::string TStringList::Value(std::string_view name) const {
  const int i = IndexOfName(name);
  if (i < 0) return std::string();
  const std::string& line = lines_[static_cast<size_t>(i)];
  return line.substr(line.find('=') + 1);
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) lines_.erase(lines_.begin() + i);
    return;
  }
  std::string line = std::string(name) + "=" + std::string(value);
  if (i >= 0) {
    lines_[static_cast<size_t>(i)] = std::move(line);
  } else {
    lines_.push_back(std::move(line));
  }
}

void TStringList::SetText(std::string_view text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines_.emplace_back(text.substr(start));
      break;
    }
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

std::string TStringList::Text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

int TStringList::TryLoadFromFile(const std::string& path) {
  std::string content;
  if (const int err = ReadWholeFile(path, content)) return err;
  SetText(content);
  return 0;
}

void TStringList::LoadFromFile(const std::string& path) {
  if (const int err = TryLoadFromFile(path)) throw EFOpenError(CannotOpenFileText(path, err));
}

void TStringList::SaveToFile(const std::string& path) const {
  if (const int err = ReplaceFileWhole(path, Text())) {
    throw EFCreateError(CannotCreateFileText(path, err));
  }
}

}  // namespace platform
