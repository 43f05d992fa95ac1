// Writes the autostart entry that the program writes for a program file, so that a test
// can hand it to the desktop's launchers without a window: the entry's name, then the
// directory of the program (bytes of the file system, as given on the command line).

#include <cstdio>
#include <string>

#include "platform/posix/PathText.h"
#include "platform/posix/XdgAutostart.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <entry name> <program directory>\n", argv[0]);
    return 2;
  }
  const std::string programFile = zelmo::posix::pathText(std::string(argv[2]) + "/Zelmo.exe");
  if (!zelmo::posix::writeXdgAutostartEntry(argv[1], programFile)) {
    std::fprintf(stderr, "the entry cannot be written\n");
    return 1;
  }
  return 0;
}
