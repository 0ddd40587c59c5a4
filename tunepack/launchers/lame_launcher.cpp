// lame.exe: Debian's lame with the same arguments
// ("--mp3input --decode <mp3> <wav>" decodes the MP3 into a WAV file).
#include "tunepack/launchers/launch.h"

int main(int argc, char** argv) { return tunepack::Launch("lame", argc, argv, nullptr); }
