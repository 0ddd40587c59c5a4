#pragma once
// Hands a launcher's arguments on to the program it stands for. Kept to the
// C library (and linked statically) so that a launcher adds next to nothing
// to the time of the program it starts.

namespace tunepack {

// Replaces this process by program (found on the search path), given the
// launcher's arguments argv[1..argc-1] except those for which drop returns
// true (drop may be null). Returns only when that fails, with exit code 127
// and a line on the error output.
int Launch(const char* program, int argc, char** argv, bool (*drop)(const char* arg));

}  // namespace tunepack
