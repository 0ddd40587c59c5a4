#include "tunepack/music/track_checks.h"

#include <cstdint>

#include "platform/file_io/file_reader.h"

namespace tunepack {
namespace {

std::uint32_t Le32(const std::string& b, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace

bool WholeWav(const std::string& path) {
  platform::FileReader file;
  if (file.Open(path) != 0) return false;
  const std::uint64_t size = file.Size();
  const std::string head = file.ReadAt(0, 12);
  if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0) return false;
  if (std::uint64_t{Le32(head, 4)} + 8 != size) return false;

  bool format = false, data = false;
  std::uint64_t at = 12;
  while (at < size) {
    const std::string chunk = file.ReadAt(at, 8);
    if (chunk.size() < 8) return false;
    const std::uint32_t length = Le32(chunk, 4);
    std::uint64_t next = at + 8 + length;
    if (next > size) return false;
    if (length % 2 == 1 && next < size) ++next;  // the pad byte of an odd chunk
    format = format || chunk.compare(0, 4, "fmt ") == 0;
    data = data || chunk.compare(0, 4, "data") == 0;
    at = next;
  }
  return format && data;
}

bool WholeOgg(const std::string& path) {
  platform::FileReader file;
  if (file.Open(path) != 0) return false;
  const std::uint64_t size = file.Size();
  constexpr size_t kHeader = 27;
  constexpr unsigned char kEndOfStream = 0x04;
  std::uint64_t at = 0;
  unsigned char flags = 0;
  while (at < size) {
    const std::string page = file.ReadAt(at, kHeader);
    if (page.size() < kHeader || page.compare(0, 4, "OggS") != 0 || page[4] != 0) return false;
    flags = static_cast<unsigned char>(page[5]);
    const size_t segments = static_cast<unsigned char>(page[26]);
    const std::string lacing = file.ReadAt(at + kHeader, segments);
    if (lacing.size() < segments) return false;
    std::uint64_t body = 0;
    for (const char c : lacing) body += static_cast<unsigned char>(c);
    at += kHeader + segments + body;
  }
  return size > 0 && at == size && (flags & kEndOfStream) != 0;
}

}  // namespace tunepack
