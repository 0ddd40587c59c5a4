#pragma once
// An ordered list of text lines with access by name, as a settings file
// holds them: the name of a line is the text before its first "=", its
// value everything after it; neither is trimmed, and a line without "="
// has no name. Names compare without regard to letter case (1251).
//
// A text splits into lines at CR, LF or CR LF; a break at the very end adds
// no empty line. Written text ends every line, the last one too, in CR LF.
// Lines are 1251 text; file paths are in the system's encoding.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TStringList {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return lines_[static_cast<size_t>(index)]; }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void Clear() { lines_.clear(); }

  // Position of the first line whose name matches, or -1.
  int IndexOfName(std::string_view name) const;
  // Value of the first line whose name matches; empty when none does.
  std::string Value(std::string_view name) const;
  // A non-empty value replaces the first matching line in its place (by
  // name=value with the name as given) or is appended; an empty value
  // removes the first matching line.
  void SetValue(std::string_view name, std::string_view value);

  void SetText(std::string_view text);
  std::string Text() const;

  // Replaces the content by the file's lines. Returns 0 or the errno value
  // of the failure (the list is then unchanged).
  int TryLoadFromFile(const std::string& path);
  // The same, raising EFOpenError "Cannot open file "path". cause".
  void LoadFromFile(const std::string& path);
  // Replaces the file whole (a temporary file beside it, then a rename), so
  // a failed write leaves it as it was; raises EFCreateError "Cannot create
  // file "path". cause".
  void SaveToFile(const std::string& path) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform
