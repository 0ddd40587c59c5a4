#pragma once
// Whether an outside program's output file is whole. The programs may end
// with success after a short write (a full disk), so their exit code alone
// does not tell.
#include <string>

namespace tunepack {

// A RIFF WAVE file whose sizes agree with the file: the RIFF size is the
// file's size less 8, and its chunks, a "fmt " and a "data" among them,
// fill it exactly.
bool WholeWav(const std::string& path);

// An Ogg stream: the file begins with a page ("OggS"), its pages follow one
// another to its very end, and the last one carries the end-of-stream flag.
bool WholeOgg(const std::string& path);

}  // namespace tunepack
