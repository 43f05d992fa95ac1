// Measures the running program as a user's desktop sees it, next to the toolkit's floor (a
// bare Qt window with a one-second label) in the same run, over several rounds:
// - exec to the window mapped, and resident memory after start;
// - idle CPU and wake-ups, the alarm stopped and armed;
// - how long after the wall clock's second the shown seconds change, and, armed, how far
//   apart the clock and the countdown line change.
// The shown time is read from the window's pixels, polled about every half millisecond: the
// pixels are what the user sees, after the program has painted and the X server has drawn;
// an accessible text would tell when the program set the text, not when it was shown.
// Run under a bare X server (no window manager):
//   program-bench <zelmo> <bare label> [rounds] [idle seconds]
// from a directory that holds the melody base; xdotool arms the alarm. With STOPPED_ONLY=1
// in the environment only the start, the memory and the stopped idle are measured: the
// Windows program under wine draws its own frame, so the pixels of the Qt layout are not
// where it draws. BARE_CAPTION names the bare window's caption (default "bare label").

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

// Where the program draws, in client coordinates of its window at the start layout with text
// digits: the clock's digits, the countdown line, and the controls the bench clicks.
struct Area {
  int x, y, width, height;
};
constexpr Area kClockDigits{20, 20, 145, 32};
constexpr Area kCountdownLine{10, 80, 170, 20};
constexpr Area kWiden{171, 35, 15, 22};
constexpr Area kHeighten{171, 11, 15, 22};
constexpr Area kAlarmHour{317, 75, 12, 17};
constexpr Area kAlarmDay{222, 75, 12, 17};
constexpr Area kStart{209, 103, 95, 15};

constexpr char kProgramCaption[] = "zelmob V1.1";
constexpr char kBareCaption[] = "bare label";

std::string windowName(Display* display, Window window) {
  char* name = nullptr;
  std::string text;
  if (XFetchName(display, window, &name) && name) text = name;
  if (name) XFree(name);
  return text;
}

// The window with the caption: the mapped window itself, or one inside it.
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

struct Running {
  pid_t pid = 0;
  Window window = 0;
  double execToMappedMs = 0;
};

// Starts the program and waits for its window to be mapped.
Running launch(Display* display, const char* program, const std::string& caption) {
  XSync(display, True);  // no old MapNotify
  Running run;
  const auto exec = Steady::now();
  run.pid = fork();
  if (run.pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto deadline = exec + std::chrono::seconds(20);
  while (!run.window && Steady::now() < deadline) {
    while (XPending(display) && !run.window) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) run.window = findNamed(display, event.xmap.window, caption);
    }
    if (!run.window) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  run.execToMappedMs = std::chrono::duration<double, std::milli>(Steady::now() - exec).count();
  return run;
}

void requestClose(Display* display, const Running& run) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = run.window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, run.window, False, NoEventMask, &event);
  XFlush(display);
  int status = 0;
  waitpid(run.pid, &status, 0);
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

long residentKiB(pid_t pid) {
  return statusValue("/proc/" + std::to_string(pid) + "/status", "VmRSS:");
}

// Context switches of every thread: each is a wake-up of the program.
long wakeUps(pid_t pid) {
  long total = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    const std::string status = task.path().string() + "/status";
    total += statusValue(status, "voluntary_ctxt_switches:");
    total += statusValue(status, "nonvoluntary_ctxt_switches:");
  }
  return total;
}

struct Idle {
  double cpuMsPerMinute = 0;
  double wakeUpsPerSecond = 0;
};

// Idle CPU of both programs over the same seconds.
std::pair<Idle, Idle> measureIdle(pid_t a, pid_t b, int seconds) {
  const long long cpuA = cpuNanoseconds(a), cpuB = cpuNanoseconds(b);
  const long wakeA = wakeUps(a), wakeB = wakeUps(b);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const auto idle = [&](pid_t pid, long long cpu, long wake) {
    return Idle{(cpuNanoseconds(pid) - cpu) / 1e6 * 60.0 / seconds,
                double(wakeUps(pid) - wake) / seconds};
  };
  return {idle(a, cpuA, wakeA), idle(b, cpuB, wakeB)};
}

// Milliseconds into the wall clock's current second.
double msIntoSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_nsec / 1e6;
}

uint64_t areaHash(Display* display, Window window, const Area& area) {
  XImage* image =
      XGetImage(display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  uint64_t hash = 1469598103934665603ull;  // FNV-1a over the rows' bytes
  for (int y = 0; y < image->height; ++y) {
    const auto* row =
        reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
    for (int i = 0; i < image->width * image->bits_per_pixel / 8; ++i)
      hash = (hash ^ row[i]) * 1099511628211ull;
  }
  XDestroyImage(image);
  return hash;
}

// Each change of the areas' pixels, polled for the given time: for each area, the moments
// of its changes, in ms into the wall clock's second, and the change's steady time.
struct Change {
  double intoSecondMs;
  Steady::time_point at;
};
std::vector<std::vector<Change>> watch(Display* display, Window window,
                                       const std::vector<Area>& areas, std::chrono::seconds span) {
  std::vector<uint64_t> last;
  for (const Area& area : areas) last.push_back(areaHash(display, window, area));
  std::vector<std::vector<Change>> changes(areas.size());
  const auto end = Steady::now() + span;
  while (Steady::now() < end) {
    for (size_t i = 0; i < areas.size(); ++i) {
      const uint64_t hash = areaHash(display, window, areas[i]);
      if (hash == last[i]) continue;
      last[i] = hash;
      changes[i].push_back({msIntoSecond(), Steady::now()});
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return changes;
}

void click(Display* display, Window window, const Area& area) {
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), area.x + area.width / 2,
                        area.y + area.height / 2, &x, &y, &child);
  const std::string command =
      "xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1";
  if (std::system(command.c_str()) != 0)
    std::fprintf(stderr, "xdotool failed: %s\n", command.c_str());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// Widens and heightens the window, puts the alarm an hour (or, late in the day, a day)
// ahead, and presses "СТАРТ".
void arm(Display* display, Window window) {
  click(display, window, kWiden);
  click(display, window, kHeighten);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  click(display, window, local.tm_hour < 23 ? kAlarmHour : kAlarmDay);
  if (std::system("xdotool key Up") != 0) std::fprintf(stderr, "xdotool failed: key Up\n");
  click(display, window, kStart);
}

struct Stat {
  std::vector<double> values;
  void add(double v) { values.push_back(v); }
  double median() const {
    if (values.empty()) return 0;
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  }
  double worst() const {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
  }
  double best() const {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
  }
};

// A change late in a second (a clock drawn before its second) counts as early, below zero.
double afterSecond(double intoSecondMs) {
  return intoSecondMs > 900 ? intoSecondMs - 1000 : intoSecondMs;
}

// The medians, their ratio, and the spread of the rounds (lowest to highest) of each.
void line(const char* what, const Stat& program, const Stat& bare, const char* unit,
          const char* goal) {
  std::printf("%-34s %9.1f %9.1f %s  x%.2f   (goal: %s)   spread %.1f-%.1f, bare %.1f-%.1f\n", what,
              program.median(), bare.median(), unit,
              bare.median() > 0 ? program.median() / bare.median() : 0.0, goal, program.best(),
              program.worst(), bare.best(), bare.worst());
}

bool environmentSays(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <program> <bare label> [rounds] [idle seconds]\n", argv[0]);
    return 2;
  }
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
  const int idleSeconds = argc > 4 ? std::atoi(argv[4]) : 20;
  const bool stoppedOnly = environmentSays("STOPPED_ONLY");
  const std::string bareCaption =
      std::getenv("BARE_CAPTION") ? std::getenv("BARE_CAPTION") : kBareCaption;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  Stat mapped, bareMapped, rss, bareRss, cpu, bareCpuIdle, cpuArmed, bareCpuArmed, wakes, bareWakes,
      wakesArmed, bareWakesArmed;
  Stat secondsRoundMedian, secondsAll, bareSecondsRoundMedian, countdownApart;
  for (int round = 0; round < rounds; ++round) {
    // Each goes first in every other round, so neither always starts beside the other.
    Running program, bare;
    if (round % 2 == 0) {
      bare = launch(display, argv[2], bareCaption);
      program = launch(display, argv[1], kProgramCaption);
    } else {
      program = launch(display, argv[1], kProgramCaption);
      bare = launch(display, argv[2], bareCaption);
    }
    if (!program.window || !bare.window) {
      std::fprintf(stderr, "a window did not appear\n");
      kill(program.pid, SIGKILL);
      kill(bare.pid, SIGKILL);
      return 1;
    }
    mapped.add(program.execToMappedMs);
    bareMapped.add(bare.execToMappedMs);
    std::this_thread::sleep_for(std::chrono::seconds(2));  // let start-up settle
    rss.add(residentKiB(program.pid) / 1024.0);
    bareRss.add(residentKiB(bare.pid) / 1024.0);

    const auto [idle, bareIdle] = measureIdle(program.pid, bare.pid, idleSeconds);
    cpu.add(idle.cpuMsPerMinute);
    bareCpuIdle.add(bareIdle.cpuMsPerMinute);
    wakes.add(idle.wakeUpsPerSecond);
    bareWakes.add(bareIdle.wakeUpsPerSecond);
    if (stoppedOnly) {
      requestClose(display, program);
      requestClose(display, bare);
      std::fprintf(stderr, "round %d: mapped %.1f / %.1f ms\n", round + 1, program.execToMappedMs,
                   bare.execToMappedMs);
      continue;
    }

    XWindowAttributes bareArea{};
    XGetWindowAttributes(display, bare.window, &bareArea);
    const auto seen = watch(display, program.window, {kClockDigits}, std::chrono::seconds(4));
    const auto bareSeen = watch(display, bare.window, {{0, 0, bareArea.width, bareArea.height}},
                                std::chrono::seconds(4));
    Stat round1, bareRound;
    for (const Change& c : seen[0]) round1.add(afterSecond(c.intoSecondMs));
    for (const Change& c : bareSeen[0]) bareRound.add(c.intoSecondMs);
    for (double v : round1.values) secondsAll.add(v);
    secondsRoundMedian.add(round1.median());
    bareSecondsRoundMedian.add(bareRound.median());

    arm(display, program.window);
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the countdown's first tick
    const auto armedSeen =
        watch(display, program.window, {kClockDigits, kCountdownLine}, std::chrono::seconds(4));
    // Each change of the countdown against the clock's change nearest to it.
    for (const Change& c : armedSeen[1]) {
      double nearest = 1e9;
      for (const Change& k : armedSeen[0]) {
        const double apart = std::chrono::duration<double, std::milli>(c.at - k.at).count();
        if (std::abs(apart) < std::abs(nearest)) nearest = apart;
      }
      if (nearest < 1e9) countdownApart.add(std::abs(nearest));
    }
    if (armedSeen[1].empty())
      std::fprintf(stderr, "round %d: the countdown did not change\n", round);

    const auto [armed, bareArmed] = measureIdle(program.pid, bare.pid, idleSeconds);
    cpuArmed.add(armed.cpuMsPerMinute);
    bareCpuArmed.add(bareArmed.cpuMsPerMinute);
    wakesArmed.add(armed.wakeUpsPerSecond);
    bareWakesArmed.add(bareArmed.wakeUpsPerSecond);

    requestClose(display, program);
    requestClose(display, bare);
    std::fprintf(stderr,
                 "round %d: mapped %.1f / %.1f ms, seconds change %.1f ms after the second\n",
                 round + 1, program.execToMappedMs, bare.execToMappedMs, round1.median());
  }
  XCloseDisplay(display);

  std::printf("%d rounds, idle over %d s; medians of the rounds    zelmo      bare\n", rounds,
              idleSeconds);
  line("exec to window mapped", mapped, bareMapped, "ms ", "x1.2 at most");
  std::printf("%-34s %9.1f %9.1f ms   (best of the rounds)\n", "", mapped.best(),
              bareMapped.best());
  line("resident memory", rss, bareRss, "MiB", "x1.05 at most");
  line("idle CPU, stopped", cpu, bareCpuIdle, "ms/min", "small");
  if (stoppedOnly) {
    line("wake-ups, stopped", wakes, bareWakes, "/s ", "-");
    return 0;
  }
  line("idle CPU, armed", cpuArmed, bareCpuArmed, "ms/min", "x1.2 at most");
  line("wake-ups, stopped", wakes, bareWakes, "/s ", "-");
  line("wake-ups, armed", wakesArmed, bareWakesArmed, "/s ", "-");
  std::printf(
      "shown seconds change after the wall clock's second (ms): median of the starts %.1f, "
      "worst start %.1f, worst single change %.1f (goal: within 5)\n",
      secondsRoundMedian.median(), secondsRoundMedian.worst(), secondsAll.worst());
  std::printf("  the bare label's, for comparison: median of the starts %.1f, worst start %.1f\n",
              bareSecondsRoundMedian.median(), bareSecondsRoundMedian.worst());
  std::printf(
      "armed, the countdown changes apart from the clock (ms): median %.1f, worst %.1f "
      "over %zu changes (goal: within 5)\n",
      countdownApart.median(), countdownApart.worst(), countdownApart.values.size());
  return 0;
}
