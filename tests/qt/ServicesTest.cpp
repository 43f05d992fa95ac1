// Timers, the clock, the program path and the window stacking of the desktop.

#include <QEventLoop>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "components/controls/Ticker.h"
#include "components/platform/posix/ProgramPath.h"
#include "components/platform/qt/QtClock.h"
#include "components/platform/qt/QtTimers.h"

namespace zelmo::qt::testing {
namespace {

TEST(Timer, IsCreatedStoppedAndStops) {
  int ticks = 0;
  QtTimers timers;
  auto timer = timers.createTimer(10, [&] { ++ticks; });
  EXPECT_FALSE(timer->isRunning());
  timer->start();
  EXPECT_TRUE(timer->isRunning());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
  timer->stop();
  EXPECT_FALSE(timer->isRunning());
  const int stopped = ticks;
  QTest::qWait(50);
  EXPECT_EQ(ticks, stopped);
}

// The order of ticks shows whether a second start moved the first timer's next tick:
// kept, it comes at 300 ms, before the reference's 400; moved, at 450, after it.
TEST(Timer, StartingARunningTimerKeepsItsPeriod) {
  std::vector<std::string> order;
  QtTimers timers;
  auto timer = timers.createTimer(300, [&] { order.push_back("timer"); });
  auto reference = timers.createTimer(400, [&] { order.push_back("reference"); });
  timer->start();
  reference->start();
  QTimer::singleShot(150, [&] { timer->start(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 2; }, 5000));
  EXPECT_EQ(order[0], "timer");
  EXPECT_EQ(order[1], "reference");
}

// A tick whose handling runs a nested loop (a message box) lets no tick of the same timer in
// meanwhile: the ticker drops it.
TEST(Timer, DropsTicksThatComeWhileOneIsHandled) {
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  QtTimers timers;
  controls::Ticker ticker(timers, 10, [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    if (ticks == 1) {
      QEventLoop nested;
      QTimer::singleShot(60, &nested, &QEventLoop::quit);
      nested.exec();
    }
    --depth;
  });
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0) << "created stopped";
  ticker.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
  EXPECT_EQ(deepest, 1);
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
