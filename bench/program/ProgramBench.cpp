// Measures the running program as a user's desktop sees it: the time from exec to the
// window's first appearance, resident memory after start, and idle CPU and wake-ups over a
// minute. Run under an X server (a bare Xvfb is enough): program-bench <zelmo> [seconds].

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::string windowName(Display* display, Window window) {
  char* name = nullptr;
  std::string text;
  if (XFetchName(display, window, &name) && name) text = name;
  if (name) XFree(name);
  return text;
}

// The window with the caption: the mapped window itself, or, under a window manager, the
// program's window inside the frame that was mapped.
Window findNamed(Display* display, Window window, const std::string& caption) {
  if (windowName(display, window) == caption) return window;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = findNamed(display, children[i], caption);
    if (children) XFree(children);
  }
  return found;
}

// Waits for a top-level window with the caption to be mapped; returns it, or 0.
Window awaitMapped(Display* display, const std::string& caption, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      if (Window window = findNamed(display, event.xmap.window, caption)) return window;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return 0;
}

// CPU time of every thread of the process, in nanoseconds: the scheduler's own account,
// finer than the clock ticks of /proc/<pid>/stat.
long long cpuNanoseconds(pid_t pid) {
  long long total = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long onCpu = 0;
    if (schedstat >> onCpu) total += onCpu;
  }
  return total;
}

long statusValue(const std::string& path, const char* key) {
  std::ifstream status(path);
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
  return 0;
}

// Context switches of every thread: each is a wake-up of the program.
long wakeUps(pid_t pid) {
  long total = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::string status = task.path().string() + "/status";
    total += statusValue(status, "voluntary_ctxt_switches:");
    total += statusValue(status, "nonvoluntary_ctxt_switches:");
  }
  return total;
}

void requestClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [idle seconds]\n", argv[0]);
    return 2;
  }
  const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 60;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto exec = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  Window window = awaitMapped(display, "zelmob V1.1", std::chrono::seconds(20));
  const double firstFrameMs =
      std::chrono::duration<double, std::milli>(Clock::now() - exec).count();
  if (!window) {
    std::fprintf(stderr, "the window did not appear\n");
    kill(pid, SIGKILL);
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));  // let start-up settle
  const long rssKiB = statusValue("/proc/" + std::to_string(pid) + "/status", "VmRSS:");

  const long long cpuBefore = cpuNanoseconds(pid);
  const long wakeBefore = wakeUps(pid);
  std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
  const long long cpuAfter = cpuNanoseconds(pid);
  const long wakeAfter = wakeUps(pid);
  const double cpuMsPerMinute = (cpuAfter - cpuBefore) / 1e6 * 60.0 / idleSeconds;
  const double wakeUpsPerSecond = double(wakeAfter - wakeBefore) / idleSeconds;

  requestClose(display, window);
  int status = 0;
  waitpid(pid, &status, 0);
  XCloseDisplay(display);

  std::printf("exec to window mapped : %.1f ms   (goal: under 60 ms)\n", firstFrameMs);
  std::printf("resident memory       : %.1f MiB (goal: under 33 MiB)\n", rssKiB / 1024.0);
  std::printf("idle CPU              : %.1f ms per minute over %d s (goal: under 40 ms)\n",
              cpuMsPerMinute, idleSeconds);
  std::printf("idle wake-ups         : %.2f per second (goal: at most 3)\n", wakeUpsPerSecond);
  std::printf("exit after close      : %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return 0;
}
