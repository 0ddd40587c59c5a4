#pragma once
// Whole reads and writes on an open file descriptor: the system may move
// fewer bytes per call than asked, or be interrupted by a signal.
#include <cstddef>

namespace platform {

// Reads until size bytes are read, the file ends or a read fails; returns
// the number of bytes read.
size_t ReadFully(int fd, char* data, size_t size);

// Writes until size bytes are written or a write fails; returns the number
// of bytes written. On a short write errno tells why (ENOSPC when the
// system wrote nothing without naming an error).
size_t WriteFully(int fd, const char* data, size_t size);

}  // namespace platform
