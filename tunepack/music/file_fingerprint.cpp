#include "tunepack/music/file_fingerprint.h"

#include <cerrno>

#include "platform/file_io/file_access.h"
#include "platform/file_io/file_reader.h"
#include "platform/text/fnv1a.h"

namespace tunepack {

std::optional<Fingerprint> FingerprintOf(const std::string& path) {
  // A pipe would keep the reader waiting, and no special file is ever ours.
  if (!platform::FileExists(path) || platform::CheckReplaceable(path) == EPERM) return std::nullopt;
  platform::FileReader reader;
  if (reader.Open(path) != 0) return std::nullopt;
  Fingerprint print;
  print.size = reader.Size();
  print.hash = platform::kFnv1aStart;
  constexpr std::size_t kPiece = 1 << 20;
  for (std::uint64_t offset = 0; offset < print.size;) {
    const std::string piece = reader.ReadAt(offset, kPiece);
    if (piece.empty()) return std::nullopt;
    print.hash = platform::Fnv1a(piece, print.hash);
    offset += piece.size();
  }
  return print;
}

}  // namespace tunepack
