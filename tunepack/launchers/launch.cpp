#include "tunepack/launchers/launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tunepack {

int Launch(const char* program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execvp(program, argv.data());
  std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(errno));
  return 127;
}

}  // namespace tunepack
