// Peak resident memory and time of the start-up and closing roads of the user's files, for
// files of 15 MB (just under the size above which a file is refused) that nobody would write
// by hand: a settings file of line feeds, a melody base of CRs, and one melody of commas. Each case
// runs in a child process started afresh (the program re-executes itself), so that the peak
// reported is that case's alone; an empty file gives the program's own share for comparison.
//
//   zelmo_files_bench [megabytes]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef ZELMO_FILES_BENCH_QT
#include <QApplication>

#include "platform/qt/QtWindows.h"
#endif
#include "melody/MelodyBaseLoader.h"
#include "melody/MelodyPanel.h"
#include "melody/MelodyPlayer.h"
#include "options/Settings.h"
#include "platform/posix/PosixFiles.h"
#include "platform/test/TestPlatform.h"

extern char** environ;

namespace zelmo {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The settings road: read at start-up, written at closing, beside the program.
void settingsRoad(const std::string& directory) {
  posix::PosixFiles files;
  testing::TestDesktop desktop;
  desktop.programPathValue = directory + "/zelmo";
  Settings settings(files, desktop);
  Clock::time_point start = Clock::now();
  settings.load();
  std::printf(" load %.2f s", secondsSince(start));
  start = Clock::now();
  settings.save();
  std::printf(" save %.2f s", secondsSince(start));
}

// The melody road: the base read into the list and the player's store, the first
// melody prepared. The list is the program's own, on Qt, when the benchmark is built with it.
void melodyRoad(const std::string& directory) {
  std::filesystem::current_path(directory);
  posix::PosixFiles files;
#ifdef ZELMO_FILES_BENCH_QT
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int argc = 1;
  char name[] = "zelmo_files_bench";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  qt::QtWindows windows;
#else
  testing::TestWindows windows;
#endif
  auto window = windows.createMainWindow();
  MelodyPanel panel(windows, *window);
  testing::TestDesktop desktop;  // no other places: the base in the current directory
  desktop.programPathValue = directory + "/zelmo";
  MelodyBaseLoader loader(files, desktop);
  testing::TestToneDevice tones;
  MelodyPlayer player(tones);
  loader.melodyFound.connect([&](const MelodyLine& melody) {
    panel.addName(melody.name);
    player.addMelody(melody.notes);
  });
  Clock::time_point start = Clock::now();
  loader.load();
  std::printf(" load %.2f s", secondsSince(start));
  start = Clock::now();
  player.prepare(0);
  std::printf(" prepare %.2f s", secondsSince(start));
}

struct Case {
  const char* name;
  const char* file;
  std::function<void(std::ofstream&, size_t)> write;
  std::function<void(const std::string&)> road;
};

void repeated(std::ofstream& out, char c, size_t count) {
  const std::string block(1 << 20, c);
  for (; count >= block.size(); count -= block.size()) out << block;
  out << block.substr(0, count);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"settings, empty", "zelmo.ft", [](std::ofstream&, size_t) {}, settingsRoad},
      {"settings, line feeds", "zelmo.ft",
       [](std::ofstream& out, size_t bytes) { repeated(out, '\n', bytes); }, settingsRoad},
      {"melody base, empty", "Speaker.txt", [](std::ofstream&, size_t) {}, melodyRoad},
      {"melody base, CRs", "Speaker.txt",
       [](std::ofstream& out, size_t bytes) { repeated(out, '\r', bytes); }, melodyRoad},
      {"melody base, one melody of commas", "Speaker.txt",
       [](std::ofstream& out, size_t bytes) {
         out << "1 x=";
         repeated(out, ',', bytes - 4);
       },
       melodyRoad},
      {"melody base, short melodies", "Speaker.txt",
       [](std::ofstream& out, size_t bytes) {
         const std::string line = "1 a=C,1\r";
         for (size_t written = 0; written + line.size() <= bytes; written += line.size())
           out << line;
       },
       melodyRoad},
  };
  return all;
}

int runChild(size_t index, const std::string& directory) {
  cases()[index].road(directory);
  std::fflush(stdout);
  return 0;
}

int runAll(const char* self, size_t megabytes) {
  const size_t bytes = megabytes << 20;
  for (size_t i = 0; i < cases().size(); ++i) {
    const Case& c = cases()[i];
    std::string pattern = (std::filesystem::temp_directory_path() / "zelmo-bench-XXXXXX");
    if (!::mkdtemp(pattern.data())) return 1;
    const std::string path = pattern + "/" + c.file;
    {
      std::ofstream out(path, std::ios::binary);
      c.write(out, bytes);
    }
    const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    std::printf("%-34s %5.1f MB:", c.name, fileMb);
    std::fflush(stdout);
    const std::string caseArg = std::to_string(i);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>("--case"),
                    const_cast<char*>(caseArg.c_str()), pattern.data(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0) return 1;
    // The child prints the times of its steps on the same line.
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const double wall = secondsSince(start);
    std::printf("; peak RSS %.1f MB, process %.2f s%s\n",
                static_cast<double>(usage.ru_maxrss) / 1024, wall,
                WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : " (failed)");
    std::filesystem::remove_all(pattern);
  }
  return 0;
}

}  // namespace
}  // namespace zelmo

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--case")
    return zelmo::runChild(std::stoul(argv[2]), argv[3]);
  const size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 15;
  return zelmo::runAll(argv[0], megabytes);
}
