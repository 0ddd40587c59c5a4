#include "tunepack/launchers/launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tunepack {

int Launch(const char* program, int argc, char** argv, bool (*drop)(const char* arg)) {
  char** args = static_cast<char**>(std::malloc(sizeof(char*) * static_cast<size_t>(argc + 1)));
  if (args == nullptr) return 127;
  int n = 0;
  args[n++] = const_cast<char*>(program);
  for (int i = 1; i < argc; ++i) {
    if (drop == nullptr || !drop(argv[i])) args[n++] = argv[i];
  }
  args[n] = nullptr;
  ::execvp(program, args);
  std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(errno));
  return 127;
}

}  // namespace tunepack
