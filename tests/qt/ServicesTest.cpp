// Second timers, the clock, the program path and the window stacking of the desktop.

#include <QEventLoop>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "controls/Ticker.h"
#include "platform/posix/ProgramPath.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtTimers.h"

namespace zelmo::qt::testing {
namespace {

// A tick whose handling runs a nested loop (a message box) lets no tick of the same timer in
// meanwhile: the ticker drops it.
TEST(Timer, DropsTicksThatComeWhileOneIsHandled) {
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  QtTimers timers;
  controls::Ticker ticker(timers, platform::FirstTick::NextSecond, [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    if (ticks == 1) {
      // A modal loop of a second and a bit, through which the next second's tick comes.
      QEventLoop nested;
      QTimer::singleShot(1200, &nested, &QEventLoop::quit);
      nested.exec();
      EXPECT_EQ(ticks, 1) << "the tick inside the loop was dropped";
    }
    --depth;
  });
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0) << "created stopped";
  ticker.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 4000));
  EXPECT_EQ(deepest, 1);
}

// The wall clock of the second timer tests: the real steady clock, shifted as the test says.
// The wakes are real; the test puts the wall clock just before a boundary, so each test
// waits a few tens of milliseconds, and steps it while a wake waits.
class ShiftedClock {
 public:
  platform::ClockReading read() const {
    const int64_t steady = QtSecondWake::systemClock().steadyMs;
    return {steady + shiftMs_, steady};
  }
  QtSecondWake::ReadClock reader() const {
    return [this] { return read(); };
  }
  // Puts the wall clock at msIntoSecond of a second; returns that second's number.
  int64_t placeAt(int64_t msIntoSecond) {
    const int64_t steady = read().steadyMs;
    shiftMs_ = kSomeDay - steady + msIntoSecond;
    return platform::SecondBeat::secondOf(read().wallMs);
  }
  void step(int64_t ms) { shiftMs_ += ms; }

 private:
  static constexpr int64_t kSomeDay = int64_t{1'700'000'000} * 1000;  // a whole second
  int64_t shiftMs_ = 0;
};

// A second timer that notes the wall clock at each tick.
struct NotedTicks {
  NotedTicks(QtTimers& timers, const ShiftedClock& clock, platform::FirstTick first,
             std::function<void()> also = {})
      : timer(timers.createSecondTimer(first, [&, also] {
          at.push_back(clock.read().wallMs);
          if (also) also();
        })) {}

  int64_t second(size_t i) const { return platform::SecondBeat::secondOf(at.at(i)); }
  int64_t msInto(size_t i) const { return at.at(i) - second(i) * 1000; }

  std::vector<int64_t> at;
  std::unique_ptr<platform::Timer> timer;
};

// The clock and the countdown change together: both ticks in one pass of the event loop,
// before anything posted by the first.
TEST(SecondTimer, TimersOfOneBoundaryTickInOnePass) {
  ShiftedClock clock;
  QtTimers timers(clock.reader());
  std::vector<std::string> order;
  NotedTicks display(timers, clock, platform::FirstTick::NextSecond, [&] {
    order.push_back("clock");
    QTimer::singleShot(0, [&] { order.push_back("posted by the clock's tick"); });
  });
  NotedTicks countdown(timers, clock, platform::FirstTick::NextSecond,
                       [&] { order.push_back("countdown"); });
  const int64_t second = clock.placeAt(980);
  display.timer->start();
  countdown.timer->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"clock", "countdown", "posted by the clock's tick"}));
  EXPECT_EQ(display.second(0), second + 1);
  EXPECT_EQ(countdown.second(0), second + 1);
  display.timer->stop();
  countdown.timer->stop();
}

// The alarm's tick that waits in a message box keeps no other second timer waiting: the
// wake is re-armed before the ticks run, so the clock goes on in the box's loop, and the
// alarm's own tick comes in again there (the timer component drops it).
TEST(SecondTimer, TicksGoOnWhileATickWaitsInANestedLoop) {
  ShiftedClock clock;
  QtTimers timers(clock.reader());
  int depth = 0;
  int deepest = 0;
  NotedTicks display(timers, clock, platform::FirstTick::NextSecond);
  NotedTicks alarm(timers, clock, platform::FirstTick::NextSecond, [&] {
    deepest = std::max(deepest, ++depth);
    if (depth == 1) {
      QEventLoop box;
      QTimer::singleShot(1400, &box, &QEventLoop::quit);
      box.exec();
    }
    --depth;
  });
  const int64_t second = clock.placeAt(985);
  display.timer->start();
  alarm.timer->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return display.at.size() >= 2; }, 5000));
  EXPECT_EQ(display.second(1), second + 2) << "the clock ticked in the box's loop";
  EXPECT_EQ(deepest, 2);
}

// Stepped back while the wake waits: the wake comes in the second already shown and only
// re-arms for its end.
TEST(SecondTimer, AStepBackWaitsForTheBoundary) {
  ShiftedClock clock;
  QtTimers timers(clock.reader());
  NotedTicks ticks(timers, clock, platform::FirstTick::NextSecond);
  const int64_t second = clock.placeAt(985);
  ticks.timer->start();
  clock.step(-500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ticks.at.empty(); }));
  EXPECT_EQ(ticks.second(0), second + 1);
}

// Stepped forward while the wake waits: the wake ticks at once, late in the new second, and
// the next tick is on the boundary again, not a period after the late one.
TEST(SecondTimer, AStepForwardTicksAtOnceAndRealigns) {
  ShiftedClock clock;
  QtTimers timers(clock.reader());
  NotedTicks ticks(timers, clock, platform::FirstTick::NextSecond);
  const int64_t second = clock.placeAt(985);
  ticks.timer->start();
  clock.step(400);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.at.size() >= 2; }));
  EXPECT_EQ(ticks.second(0), second + 1);
  EXPECT_GE(ticks.msInto(0), 400);
  EXPECT_EQ(ticks.second(1), second + 2);
  EXPECT_LT(ticks.msInto(1), ticks.msInto(0)) << "re-aligned on the boundary";
}

// The alarm started 15 ms before a boundary skips it: its first tick is the one after.
TEST(SecondTimer, AboutASecondSkipsABoundaryTooClose) {
  ShiftedClock clock;
  QtTimers timers(clock.reader());
  NotedTicks alarm(timers, clock, platform::FirstTick::AboutASecond);
  const int64_t second = clock.placeAt(985);
  alarm.timer->start();
  alarm.timer->start();  // running: nothing changes
  ASSERT_TRUE(QTest::qWaitFor([&] { return !alarm.at.empty(); }));
  EXPECT_EQ(alarm.second(0), second + 2);
}

TEST(Clock, GivesTheLocalDateAndTimeWithMilliseconds) {
  const QDateTime before = QDateTime::currentDateTime();
  const LocalTime now = QtClock().now();
  const QDateTime after = QDateTime::currentDateTime();
  const QDateTime read(QDate(now.year, now.month, now.day),
                       QTime(now.hour, now.minute, now.second, now.millisecond));
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
}

TEST(ProgramPath, IsTheRunningProgramsFullPath) {
  const std::string path = posix::programPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_TRUE(path.ends_with("/zelmo_qt_tests")) << path;
}

}  // namespace
}  // namespace zelmo::qt::testing
