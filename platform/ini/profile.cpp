#include "platform/ini/profile.h"

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/file_io/whole_file.h"
#include "platform/text/cp1251.h"
#include "platform/text/trim.h"

namespace platform {
namespace {

// One line of the file: its text and its line break as they stand.
struct Line {
  std::string text;
  std::string end;  // "\r\n", "\n" or "" for a last line without a break
};

std::vector<Line> SplitLines(const std::string& content) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < content.size()) {
    const size_t lf = content.find('\n', pos);
    if (lf == std::string::npos) {
      lines.push_back({content.substr(pos), ""});
      break;
    }
    size_t text_end = lf;
    if (text_end > pos && content[text_end - 1] == '\r') --text_end;
    lines.push_back({content.substr(pos, text_end - pos), content.substr(text_end, lf + 1 - text_end)});
    pos = lf + 1;
  }
  return lines;
}

// The name of a section head line, or nothing for other lines.
std::optional<std::string> SectionName(const std::string& line) {
  const std::string t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const size_t close = t.find(']');
  return Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// The trimmed key of a key line, or nothing when the line has no "=".
std::optional<std::string> KeyName(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

std::string Truncated(std::string_view text) {
  return std::string(text.substr(0, kProfileBufferSize - 1));
}

}  // namespace

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view default_value) {
  std::string content;
  if (ReadWholeFile(path, content) != 0) return Truncated(default_value);
  bool in_section = false;
  for (const Line& line : SplitLines(content)) {
    if (auto name = SectionName(line.text)) {
      if (in_section) break;  // only the first matching section is read
      in_section = SameText1251(*name, section);
      continue;
    }
    if (!in_section) continue;
    auto name = KeyName(line.text);
    if (name && !name->empty() && SameText1251(*name, key)) {
      return Truncated(Trim(line.text.substr(line.text.find('=') + 1)));
    }
  }
  return Truncated(default_value);
}

int WriteProfileString(const std::string& path, std::string_view section,
                       std::string_view key, std::string_view value) {
  const std::string key_line = std::string(key) + "=" + std::string(value);
  std::string content;
  std::vector<Line> lines;
  // Only a missing file starts empty; one that exists but cannot be read
  // would otherwise be replaced by the one new line.
  if (const int err = ReadWholeFile(path, content); err != 0 && err != ENOENT) return err;
  lines = SplitLines(content);

  // Find the first matching section and, in it, the key or the place after
  // its last non-empty line.
  std::optional<size_t> head, key_at;
  size_t insert_at = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i].text)) {
      if (head) break;
      if (SameText1251(*name, section)) {
        head = i;
        insert_at = i + 1;
      }
      continue;
    }
    if (!head) continue;
    if (auto name = KeyName(lines[i].text); name && SameText1251(*name, key)) {
      key_at = i;
      break;
    }
    if (!Trim(lines[i].text).empty()) insert_at = i + 1;
  }

  if (key_at) {
    lines[*key_at] = {key_line, "\r\n"};
  } else {
    std::vector<Line> added;
    if (!head) added.push_back({"[" + std::string(section) + "]", "\r\n"});
    added.push_back({key_line, "\r\n"});
    if (insert_at > 0 && lines[insert_at - 1].end.empty()) lines[insert_at - 1].end = "\r\n";
    lines.insert(lines.begin() + static_cast<long>(insert_at), added.begin(), added.end());
  }

  std::string out;
  for (const Line& line : lines) out += line.text + line.end;
  return ReplaceFileWhole(path, out);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view default_value) const {
  return ReadProfileString(path_, section, key, default_value);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (WriteProfileString(path_, section, key, value) != 0)
    throw EIniFileException("Unable to write to " + PathToText(path_));
}

}  // namespace platform
