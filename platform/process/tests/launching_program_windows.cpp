// A program for the launch tests that starts the program of its command
// line through HiddenProgram and then waits without end, so that a test can
// kill it and see that what it started ends with it.
#include <windows.h>

#include "platform/process/hidden_program.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  platform::HiddenProgram program;
  if (!program.Start(argv[1])) return 1;
  ::Sleep(INFINITE);
  return 0;
}
