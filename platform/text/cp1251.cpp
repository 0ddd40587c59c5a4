#include "cp1251.h"

#include <array>

#include "platform/text/accents.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
// 0x98 has no character in 1251; Windows passes it through as U+0098.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

}  // namespace

char32_t Cp1251ToCodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHigh[byte - 0x80];
}

int CodePointToCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(0xC0 + (cp - 0x0410));
  for (size_t k = 0; k < kHigh.size(); ++k) {
    if (kHigh[k] == cp) return static_cast<int>(0x80 + k);
  }
  return -1;
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, Cp1251ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

namespace {

// The 1251 byte for one character by the rule of FitTo1251; -1 for a
// combining accent, which is left out.
int FittedByte(char32_t cp) {
  if (const int byte = CodePointToCp1251(cp); byte >= 0) return byte;
  if (IsCombiningAccent(cp)) return -1;
  if (const char32_t plain = UnaccentedLetter(cp)) return CodePointToCp1251(plain);
  return '?';
}

}  // namespace

std::u32string FitTo1251(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    const int byte = FittedByte(cp);
    if (byte >= 0) out += Cp1251ToCodePoint(static_cast<unsigned char>(byte));
  }
  return out;
}

std::string CodePointsToCp1251(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    const int byte = FittedByte(cp);
    if (byte >= 0) out += static_cast<char>(byte);
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  char32_t cp = 0;
  while (i < text.size()) {
    if (!DecodeUtf8(text, i, cp)) {
      out += '?';
      continue;
    }
    const int byte = FittedByte(cp);
    if (byte >= 0) out += static_cast<char>(byte);
  }
  return out;
}

std::string PathToText(std::string_view path) {
  if (!IsValidUtf8(path) || path.find_first_of(std::string_view("\x0E\x0F", 2)) != std::string_view::npos)
    return Utf8ToCp1251(path);
  std::string bytes;
  size_t i = 0;
  char32_t cp = 0;
  while (i < path.size()) {
    DecodeUtf8(path, i, cp);
    const int byte = CodePointToCp1251(cp);
    if (byte < 0) return std::string(1, kPathStart) + std::string(path) + kPathEnd;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string ShownText(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == kPathStart) {
      const size_t end = text.find(kPathEnd, i + 1);
      const std::string_view piece = text.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
      if (end != std::string_view::npos && IsValidUtf8(piece)) {
        out += piece;
        i = end + 1;
        continue;
      }
    }
    AppendUtf8(out, Cp1251ToCodePoint(static_cast<unsigned char>(text[i])));
    ++i;
  }
  return out;
}

unsigned char LowerCase1251(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return byte + 32;
  if (byte >= 0xC0 && byte <= 0xDF) return byte + 32;
  const char32_t cp = Cp1251ToCodePoint(byte);
  char32_t lower = cp;
  if (cp >= 0x0400 && cp <= 0x040F) lower = cp + 0x50;
  if (cp == 0x0490) lower = 0x0491;
  if (lower == cp) return byte;
  const int b = CodePointToCp1251(lower);
  return b < 0 ? byte : static_cast<unsigned char>(b);
}

std::string LowerCase1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(LowerCase1251(static_cast<unsigned char>(c)));
  return out;
}

bool SameText1251(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerCase1251(static_cast<unsigned char>(a[i])) !=
        LowerCase1251(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace platform
