// zelmo-deep-folder <base> <levels> run <program> <melody base>
// zelmo-deep-folder <base> <levels> show <file>
//
// A folder deeper than PATH_MAX, which no path can name and no shell can enter: <levels>
// folders of 100 letters each under <base>, made and entered one at a time. "run" copies the
// program (as ./zelmo) and the melody base into it and starts ./zelmo there, as a user who
// went there step by step would; "show" prints a file of that folder to the standard output.
// Exit 1 when the folder cannot be made or the file cannot be read.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool enter(const char* base, int levels) {
  if (::chdir(base) != 0) return false;
  const std::string step(100, 'd');
  for (int level = 0; level < levels; ++level) {
    if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (::chdir(step.c_str()) != 0) return false;
  }
  return true;
}

bool copy(const char* from, const char* to, mode_t mode) {
  std::ifstream in(from, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in && !in.eof()) return false;
  const int fd = ::open(to, O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (fd < 0) return false;
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s <base> <levels> run <program> <melody base> | show <file>\n",
                 argv[0]);
    return 2;
  }
  if (!enter(argv[1], std::atoi(argv[2]))) {
    std::perror("zelmo-deep-folder");
    return 1;
  }
  const std::string command = argv[3];
  if (command == "show") {
    std::ifstream in(argv[4], std::ios::binary);
    if (!in) return 1;
    std::cout << in.rdbuf();
    return 0;
  }
  if (command != "run" || argc != 6) return 2;
  if (!copy(argv[4], "zelmo", 0755) || !copy(argv[5], "Speaker.txt", 0644)) {
    std::perror("zelmo-deep-folder: copying");
    return 1;
  }
  char program[] = "./zelmo";
  char* arguments[] = {program, nullptr};
  ::execv(program, arguments);
  std::perror("zelmo-deep-folder: starting ./zelmo");
  return 1;
}
