#include "platform/ini/profile.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/file_io/whole_file.h"
#include "platform/text/cp1251.h"
#include "platform/text/trim.h"
#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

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

// The default as it comes back: without its trailing blanks, as Windows
// cuts them.
std::string DefaultResult(std::string_view default_value) {
  const size_t keep = default_value.find_last_not_of(' ');
  return Truncated(default_value.substr(0, keep == std::string_view::npos ? 0 : keep + 1));
}

// The file's text in the form the reader and writer work on: the 1251
// bytes as they stand, or, for a file in UTF-16 LE (Notepad's "Unicode",
// told by its mark) or UTF-8 (told by its mark, or for a guess that allows
// it by being well-formed UTF-8 with bytes above 127, which a Russian 1251
// text practically never is), its characters as UTF-8, which keeps every
// character of the lines that are not touched. Names and values cross into
// and out of 1251 at Value() and FileText().
class ProfileText {
 public:
  ProfileText(const std::string& content, ProfileGuess guess) {
    const std::string_view bytes = content;
    if (bytes.starts_with(kUtf16LeMark)) {
      encoding_ = Encoding::kUtf16Le;
      text_ = Utf16LeToUtf8(bytes.substr(kUtf16LeMark.size()));
    } else if (bytes.starts_with(kUtf8Mark)) {
      encoding_ = Encoding::kUtf8WithMark;
      text_ = std::string(bytes.substr(kUtf8Mark.size()));
    } else {
      const bool high = std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
      encoding_ = guess == ProfileGuess::kUtf8WhenWellFormed && high && IsValidUtf8(bytes) ? Encoding::kUtf8
                                                                                            : Encoding::k1251;
      text_ = content;
    }
  }

  const std::string& Text() const { return text_; }
  // A piece of the text as 1251 (a character 1251 lacks by the rule of
  // FitTo1251), and 1251 text as a piece of the file's text.
  std::string Value(std::string_view piece) const {
    return encoding_ == Encoding::k1251 ? std::string(piece) : Utf8ToCp1251(piece);
  }
  std::string FileText(std::string_view cp1251) const {
    return encoding_ == Encoding::k1251 ? std::string(cp1251) : Cp1251ToUtf8(cp1251);
  }
  // The file's bytes for a new text, in the file's own encoding.
  std::string Bytes(const std::string& text) const {
    switch (encoding_) {
      case Encoding::kUtf16Le: return std::string(kUtf16LeMark) + Utf8ToUtf16Le(text);
      case Encoding::kUtf8WithMark: return std::string(kUtf8Mark) + text;
      default: return text;
    }
  }

 private:
  static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  enum class Encoding { k1251, kUtf16Le, kUtf8WithMark, kUtf8 };
  Encoding encoding_ = Encoding::k1251;
  std::string text_;
};

}  // namespace

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view default_value, ProfileGuess guess) {
  std::string content;
  if (ReadWholeFile(path, content) != 0) return DefaultResult(default_value);
  const ProfileText file(content, guess);
  bool in_section = false;
  for (const Line& line : SplitLines(file.Text())) {
    if (auto name = SectionName(line.text)) {
      if (in_section) break;  // only the first matching section is read
      in_section = SameText1251(file.Value(*name), section);
      continue;
    }
    if (!in_section) continue;
    auto name = KeyName(line.text);
    if (name && !name->empty() && SameText1251(file.Value(*name), key)) {
      // The value ends at its first NUL byte, as the Windows profile
      // functions end it: what follows never reaches the caller.
      const std::string value = line.text.substr(line.text.find('=') + 1);
      return Truncated(file.Value(Trim(value.substr(0, value.find('\0')))));
    }
  }
  return DefaultResult(default_value);
}

int WriteProfileString(const std::string& path, std::string_view section,
                       std::string_view key, std::string_view value) {
  std::string content;
  // Only a missing file starts empty; one that exists but cannot be read
  // would otherwise be replaced by the one new line.
  if (const int err = ReadWholeFile(path, content); err != 0 && err != ENOENT) return err;
  const ProfileText file(content, ProfileGuess::k1251);
  const std::string key_line = file.FileText(std::string(key) + "=" + std::string(value));
  std::vector<Line> lines = SplitLines(file.Text());

  // Find the first matching section and, in it, the key or the place after
  // its last non-empty line.
  std::optional<size_t> head, key_at;
  size_t insert_at = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i].text)) {
      if (head) break;
      if (SameText1251(file.Value(*name), section)) {
        head = i;
        insert_at = i + 1;
      }
      continue;
    }
    if (!head) continue;
    if (auto name = KeyName(lines[i].text); name && SameText1251(file.Value(*name), key)) {
      key_at = i;
      break;
    }
    if (!Trim(lines[i].text).empty()) insert_at = i + 1;
  }

  if (key_at) {
    lines[*key_at] = {key_line, "\r\n"};
  } else {
    std::vector<Line> added;
    if (!head) added.push_back({file.FileText("[" + std::string(section) + "]"), "\r\n"});
    added.push_back({key_line, "\r\n"});
    if (insert_at > 0 && lines[insert_at - 1].end.empty()) lines[insert_at - 1].end = "\r\n";
    lines.insert(lines.begin() + static_cast<long>(insert_at), added.begin(), added.end());
  }

  std::string out;
  for (const Line& line : lines) out += line.text + line.end;
  return ReplaceFileWhole(path, file.Bytes(out));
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
