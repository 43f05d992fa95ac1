// Writes the autostart entry that the program writes for a program file, so that a test
// can hand it to the desktop's launchers without a window: the entry's name, the directory
// of the program "zelmo" and, optionally, the directory it is to start in (bytes of the
// file system, as given on the command line; "." the current one; by default the
// program's own).

#include <cstdio>
#include <string>

#include "platform/posix/PathText.h"
#include "platform/posix/XdgAutostart.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <entry name> <program directory> [start directory]\n", argv[0]);
    return 2;
  }
  const std::string programFile = zelmo::posix::pathText(std::string(argv[2]) + "/zelmo");
  const std::string startDirectory = argc == 4 ? zelmo::posix::pathText(argv[3]) : "";
  if (!zelmo::posix::writeXdgAutostartEntry(argv[1], programFile, startDirectory)) {
    std::fprintf(stderr, "the entry cannot be written\n");
    return 1;
  }
  return 0;
}
