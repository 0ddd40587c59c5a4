#pragma once
// The clean-up of temporary files that an ended run left beside a file (a
// crash, a kill mid-copy), done before that file is next replaced.
//
// A file is removed only when everything says it is ours and nobody's at
// work: its name has exactly our form for that file (temp_name.h); it is a
// plain file, not a link, a folder or anything else, with one name only;
// it is not read-only; and no process holds it. A writer of ours holds its
// temporary file from its creation to after its rename (on POSIX systems an
// flock lock, on Windows an open handle that shares nothing), so the file
// of a write under way is never taken, and neither is a file someone else
// keeps locked in any way (flock or fcntl) or open (Windows). Off Windows
// the file must also belong to the user the program runs as.
#include <string>

namespace platform {

// folder: the folder part of a path with its separator, "" for the current
// folder; file_name: the name of the file about to be replaced. UTF-8.
void RemoveLeftovers(const std::string& folder, const std::string& file_name);

}  // namespace platform
