// The wake-up timer of the user's service manager, on a private bus with a stand-in
// manager: "СТАРТ" makes one timer for the alarm moment that wakes the system, "СТАРТ" again
// replaces it, "СТОП", the ringing and closing remove it. With no manager, or one that
// refuses, the alarm rings as before and says at most one line. The alarm runs on the
// virtual clock; only the bus's answers are waited for.
//
// The stand-in manager also plays the manager's bad days: it answers too late, fails the
// timer's job after making it, or refuses with a megabyte of terminal escapes.

#include <gmock/gmock.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "PrivateBus.h"
#include "QtTestSupport.h"
#include "app/AlarmWindow.h"
#include "platform/qt/SystemdWakeAlarm.h"
#include "platform/test/TestPlatform.h"

namespace zelmo::qt::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using ControlType = ::zelmo::testing::ControlType;

// The stand-in manager's record: one line a call, in the order the calls came.
class StandInManager {
 public:
  StandInManager(const QString& address, const QString& mode) {
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [&] { read(); });
    QStringList arguments{address};
    if (!mode.isEmpty()) arguments << mode;
    process_.start(QStringLiteral(ZELMO_STANDIN_MANAGER), arguments);
  }
  ~StandInManager() {
    process_.kill();
    process_.waitForFinished();
  }

  bool ready() {
    return QTest::qWaitFor([&] { return ready_; }, 10000);
  }
  // Waits until the call that the test sent last as a marker has been recorded: every call
  // made before it is in the record then.
  bool recordedUpTo(const QString& marker) {
    return QTest::qWaitFor([&] { return !calls.isEmpty() && calls.last() == marker; }, 10000);
  }

  QStringList calls;        // all but the subscription
  bool subscribed = false;  // "Subscribe" was called

 private:
  void read() {
    while (process_.canReadLine()) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      if (line == QLatin1String("ready"))
        ready_ = true;
      else if (line == QLatin1String("Subscribe()"))
        subscribed = true;
      else
        calls << line;
    }
  }

  QProcess process_;
  bool ready_ = false;
};

enum class Manager { StandIn, Refusing, LongError, Slow, FailingJob, None, NoBus };
const char* nameOf(Manager m) {
  switch (m) {
    case Manager::StandIn:
      return "StandIn";
    case Manager::Refusing:
      return "Refusing";
    case Manager::LongError:
      return "LongError";
    case Manager::Slow:
      return "Slow";
    case Manager::FailingJob:
      return "FailingJob";
    case Manager::None:
      return "NoManagerOnTheBus";
    case Manager::NoBus:
      return "NoBus";
  }
  return "";
}
void PrintTo(Manager m, std::ostream* out) {
  *out << nameOf(m);
}

class WakeUpOnTheBus : public ::testing::Test {
 protected:
  ~WakeUpOnTheBus() override {
    alarmWindow.reset();
    wake.reset();
    QDBusConnection::disconnectFromBus(connectionName);
  }

  void build(Manager manager) {
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    const QString modes[] = {{},
                             QStringLiteral("refuse"),
                             QStringLiteral("long-error"),
                             QStringLiteral("slow"),
                             QStringLiteral("fail-job")};
    if (manager != Manager::None && manager != Manager::NoBus) {
      standIn = std::make_unique<StandInManager>(bus.address, modes[static_cast<int>(manager)]);
      ASSERT_TRUE(standIn->ready());
    }
    const QString address =
        manager == Manager::NoBus ? QStringLiteral("unix:path=/nonexistent/bus") : bus.address;
    wake = std::make_unique<SystemdWakeAlarm>(
        [address, name = connectionName] { return QDBusConnection::connectToBus(address, name); },
        [&](const std::string& line) { reports.push_back(line); });
    test = std::make_unique<::zelmo::testing::TestPlatform>(nullptr, wake.get());
    test->clock.setNow({2024, 3, 5, 7, 8, 9, 0});
    test->windows.pickerStart = test->clock.now();
    alarmWindow = std::make_unique<AlarmWindow>(test->platform());
    alarmWindow->start();
  }

  void setAlarm(const LocalTime& t) {
    test->windows.nth(ControlType::DatePicker, 0)->value = t;
    test->windows.nth(ControlType::TimePicker, 0)->value = t;
  }
  void click(const std::string& caption) {
    test->windows.find(ControlType::PushButton, caption)->click();
  }
  bool rings() const {
    return test->windows.find(ControlType::FlatButton, "Dudazo-Zazoz")->background ==
           platform::rgb(255, 0, 0);
  }

  // Sends a marker call after all the alarm asked for, on the same connection, and
  // waits for its answer: the answers to the earlier calls have come then, in order.
  // The bus is opened off the window thread at the first arming; the calls follow then.
  void opened() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wake->opening(); }, 10000));
    QCoreApplication::sendPostedEvents();
  }
  void settle() {
    opened();
    const QString marker = QStringLiteral("Settle");
    QDBusConnection::connectToBus(bus.address, connectionName)
        .call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
            QStringLiteral("org.freedesktop.systemd1.Manager"), marker));
    if (standIn) {
      ASSERT_TRUE(standIn->recordedUpTo(marker + QStringLiteral("()")));
      standIn->calls.removeLast();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  // The unit a recorded StartTransientUnit call makes.
  static QString unitOf(const QString& call) { return call.section(QLatin1Char(' '), 1, 1); }

  inline static int connections = 0;
  const QString connectionName = QStringLiteral("wake-test-%1").arg(++connections);
  PrivateBus bus;
  std::unique_ptr<StandInManager> standIn;
  std::vector<std::string> reports;
  std::unique_ptr<SystemdWakeAlarm> wake;
  std::unique_ptr<::zelmo::testing::TestPlatform> test;
  std::unique_ptr<AlarmWindow> alarmWindow;
};

TEST_F(WakeUpOnTheBus, StartMakesOneWakingTimerForTheMomentAndStartAgainReplacesIt) {
  build(Manager::StandIn);
  setAlarm({2024, 3, 6, 6, 30, 15, 0});
  click("СТАРТ");
  settle();
  ASSERT_EQ(standIn->calls.size(), 1);
  const QString first = standIn->calls[0];
  const std::string made = first.toStdString();
  // The types are those the manager reads; any other and it refuses the whole call.
  EXPECT_THAT(made, StartsWith("StartTransientUnit(ssa(sv)a(sa(sv))) zelmo-wake-"));
  EXPECT_TRUE(unitOf(first).endsWith(QLatin1String(".timer"))) << made;
  EXPECT_THAT(made, HasSubstr("(WakeSystem, b true)"));
  EXPECT_THAT(made, HasSubstr("(TimersCalendar, a(ss) [(OnCalendar, 2024-03-06 06:30:15)])"));
  EXPECT_THAT(made, HasSubstr("(AccuracyUSec, t 1000000)"));
  EXPECT_THAT(made, HasSubstr(".service, [(Description, s "));
  EXPECT_THAT(made, HasSubstr("(ExecStart, a(sasb) [(/bin/true, [/bin/true], false)])"));
  // Neither the timer nor its service stays among the user's units once done or failed,
  // and the manager was asked to tell how the job ended.
  EXPECT_EQ(first.count(QStringLiteral("(CollectMode, s inactive-or-failed)")), 2) << made;
  EXPECT_TRUE(standIn->subscribed);

  setAlarm({2024, 3, 7, 5, 0, 0, 0});
  click("СТАРТ");
  settle();
  ASSERT_EQ(standIn->calls.size(), 3);
  EXPECT_EQ(standIn->calls[1], QStringLiteral("StopUnit(ss) %1 replace").arg(unitOf(first)));
  EXPECT_THAT(standIn->calls[2].toStdString(), HasSubstr("(OnCalendar, 2024-03-07 05:00:00)"));
  EXPECT_NE(unitOf(standIn->calls[2]), unitOf(first));
  EXPECT_TRUE(reports.empty());
}

struct Withdrawal {
  const char* name;
  void (*act)(WakeUpOnTheBus&);
};
void PrintTo(const Withdrawal& w, std::ostream* out) {
  *out << w.name;
}

class WithdrawnBy : public WakeUpOnTheBus, public ::testing::WithParamInterface<Withdrawal> {
 public:
  void stop() { click("СТОП"); }
  void ringFor(int seconds) { test->clock.advance(seconds * 1000); }
  void close() { test->windows.mainWindow()->close(); }
};

TEST_P(WithdrawnBy, RemovesTheTimerOnce) {
  build(Manager::StandIn);
  setAlarm({2024, 3, 5, 7, 8, 11, 0});
  click("СТАРТ");
  opened();
  GetParam().act(static_cast<WakeUpOnTheBus&>(*this));
  // A marker arming after it: a second removal would come before it.
  wake->arm({2024, 3, 9, 6, 0, 0, 0});
  settle();
  ASSERT_EQ(standIn->calls.size(), 3) << standIn->calls.join(QLatin1Char('\n')).toStdString();
  const QString timer = unitOf(standIn->calls[0]);
  EXPECT_EQ(standIn->calls[1], QStringLiteral("StopUnit(ss) %1 replace").arg(timer));
  EXPECT_THAT(standIn->calls[2].toStdString(), HasSubstr("2024-03-09 06:00:00"));
}

INSTANTIATE_TEST_SUITE_P(
    Alarm, WithdrawnBy,
    ::testing::Values(
        Withdrawal{"Stop", [](WakeUpOnTheBus& t) { static_cast<WithdrawnBy&>(t).stop(); }},
        Withdrawal{"SeveralRingingTicks",
                   [](WakeUpOnTheBus& t) { static_cast<WithdrawnBy&>(t).ringFor(5); }},
        Withdrawal{"Closing", [](WakeUpOnTheBus& t) { static_cast<WithdrawnBy&>(t).close(); }}),
    [](const ::testing::TestParamInfo<Withdrawal>& info) { return info.param.name; });

// None on the bus to ask, or no bus: the alarm rings on its own, and none is said.
class WithoutAManager : public WakeUpOnTheBus, public ::testing::WithParamInterface<Manager> {};

TEST_P(WithoutAManager, TheAlarmStillRingsAndNoneIsReported) {
  build(GetParam());
  setAlarm({2024, 3, 5, 7, 8, 11, 0});
  click("СТАРТ");
  test->clock.advance(4000);
  EXPECT_TRUE(rings());
  click("СТОП");
  click("СТАРТ");
  settle();
  EXPECT_TRUE(reports.empty()) << reports.front();
  EXPECT_TRUE(test->windows.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Alarm, WithoutAManager, ::testing::Values(Manager::None, Manager::NoBus),
                         [](const ::testing::TestParamInfo<Manager>& info) {
                           return std::string(nameOf(info.param));
                         });

TEST_F(WakeUpOnTheBus, AManagerThatRefusesIsToldOfInOneLineAndTheAlarmStillRings) {
  build(Manager::Refusing);
  setAlarm({2024, 3, 5, 7, 8, 11, 0});
  click("СТАРТ");
  settle();
  click("СТАРТ");
  settle();
  test->clock.advance(4000);
  EXPECT_TRUE(rings());
  click("СТОП");
  settle();
  ASSERT_EQ(standIn->calls.size(), 2) << "a refused timer is not there to remove";
  EXPECT_THAT(standIn->calls[1].toStdString(), StartsWith("StartTransientUnit("));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], HasSubstr("Waking the system is not allowed."));
  EXPECT_EQ(reports[0].find('\n'), std::string::npos);
  EXPECT_TRUE(test->windows.boxes().empty());
}

TEST_F(WakeUpOnTheBus, ATimerTheManagerFailsToStartIsToldOfOnceAndNotWithdrawn) {
  build(Manager::FailingJob);
  setAlarm({2024, 3, 5, 7, 8, 11, 0});
  click("СТАРТ");
  settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 10000));
  const QString failed = unitOf(standIn->calls[0]);
  EXPECT_THAT(reports[0], StartsWith("zelmo: the computer will not wake up for the alarm: "));
  EXPECT_THAT(reports[0], HasSubstr(failed.toStdString() + " (failed)"));
  click("СТАРТ");
  settle();
  QTest::qWait(50);  // room for the second job's end to arrive
  test->clock.advance(4000);
  EXPECT_TRUE(rings());
  click("СТОП");
  settle();
  // Each failed timer is gone: none is withdrawn, and a second failure says no more.
  ASSERT_EQ(standIn->calls.size(), 2) << standIn->calls.join(QLatin1Char('\n')).toStdString();
  EXPECT_THAT(standIn->calls[1].toStdString(), StartsWith("StartTransientUnit("));
  EXPECT_EQ(reports.size(), 1u);
}

// Another program on the bus claims the manager's name and sends the manager's job signal
// for the timer, "failed": neither is believed, the timer is still held, and "СТОП"
// withdraws it. (From the manager itself, the same signal is told of, as above.)
TEST_F(WakeUpOnTheBus, AJobEndSentByAnotherProgramChangesNothing) {
  build(Manager::StandIn);
  setAlarm({2024, 3, 6, 6, 30, 15, 0});
  click("СТАРТ");
  settle();
  ASSERT_EQ(standIn->calls.size(), 1);
  const QString timer = unitOf(standIn->calls[0]);
  QDBusConnection other = QDBusConnection::connectToBus(bus.address, connectionName);
  QDBusMessage owner = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/DBus"),
                                                  QStringLiteral("org.freedesktop.DBus"),
                                                  QStringLiteral("NameOwnerChanged"));
  owner << QStringLiteral("org.freedesktop.systemd1") << QString() << other.baseService();
  QDBusMessage removed = QDBusMessage::createSignal(
      QStringLiteral("/org/freedesktop/systemd1"),
      QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("JobRemoved"));
  removed << 1u << QVariant::fromValue(QDBusObjectPath("/org/freedesktop/systemd1/job/1")) << timer
          << QStringLiteral("failed");
  ASSERT_TRUE(other.send(owner));
  ASSERT_TRUE(other.send(removed));
  settle();
  QTest::qWait(100);  // room for the signals to arrive
  QCoreApplication::processEvents();
  EXPECT_TRUE(reports.empty()) << reports.front();
  click("СТОП");
  settle();
  ASSERT_EQ(standIn->calls.size(), 2) << standIn->calls.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(standIn->calls[1], QStringLiteral("StopUnit(ss) %1 replace").arg(timer));
}

TEST_F(WakeUpOnTheBus, ALongErrorWithControlBytesBecomesOneShortPrintableLine) {
  build(Manager::LongError);
  setAlarm({2024, 3, 5, 7, 8, 11, 0});
  click("СТАРТ");
  settle();
  ASSERT_EQ(reports.size(), 1u);
  const std::string& line = reports[0];
  EXPECT_LE(line.size(), 300u);
  EXPECT_THAT(line, HasSubstr("[31mNO [2J ]0;owned"));
  for (unsigned char c : line) EXPECT_GE(c, 0x20) << "a control byte in the line";
}

// The manager makes the timer but answers after the call's time is up.
class SlowManagerWithdrawnBy : public WakeUpOnTheBus,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(SlowManagerWithdrawnBy, TheTimerWhoseAnswerCameTooLateIsWithdrawnAllTheSame) {
  build(Manager::Slow);
  setAlarm({2024, 3, 6, 6, 0, 0, 0});
  click("СТАРТ");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wake->opening(); }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return standIn->calls.size() == 1; }, 10000));
  // The call's second passes without an answer.
  QTest::qWait(1300);
  if (std::string(GetParam()) == "Stop") {
    click("СТОП");
  } else {
    test->windows.mainWindow()->close();
    alarmWindow.reset();
    wake.reset();  // closing: the program ends, its alarm with it
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return standIn->calls.size() == 2; }, 10000))
      << standIn->calls.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(standIn->calls[1],
            QStringLiteral("StopUnit(ss) %1 replace").arg(unitOf(standIn->calls[0])));
  EXPECT_TRUE(reports.empty()) << reports.front();
}

INSTANTIATE_TEST_SUITE_P(Alarm, SlowManagerWithdrawnBy, ::testing::Values("Stop", "Closing"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// A bus that takes long to open holds nothing up: the arming returns at once, and the alarm
// rings on its own while the bus is still being opened.
TEST(WakeUpBusOpening, NeverHoldsTheWindowThread) {
  std::atomic<bool> release{false};
  std::atomic<bool> openerDone{false};
  std::vector<std::string> reports;
  {
    SystemdWakeAlarm wake(
        [&] {
          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
          openerDone = true;
          return QDBusConnection(QStringLiteral("zelmo-no-bus"));
        },
        [&](const std::string& line) { reports.push_back(line); });
    ::zelmo::testing::TestPlatform test(nullptr, &wake);
    test.clock.setNow({2024, 3, 5, 7, 8, 9, 0});
    test.windows.pickerStart = test.clock.now();
    AlarmWindow alarmWindow(test.platform());
    alarmWindow.start();
    test.windows.nth(ControlType::DatePicker, 0)->value = LocalTime{2024, 3, 5, 7, 8, 11, 0};
    test.windows.nth(ControlType::TimePicker, 0)->value = LocalTime{2024, 3, 5, 7, 8, 11, 0};
    test.windows.find(ControlType::PushButton, "СТАРТ")->click();
    EXPECT_TRUE(wake.opening());
    test.clock.advance(4000);
    EXPECT_EQ(test.windows.find(ControlType::FlatButton, "Dudazo-Zazoz")->background,
              platform::rgb(255, 0, 0));
    test.windows.find(ControlType::PushButton, "СТОП")->click();
    EXPECT_FALSE(openerDone);
    test.windows.mainWindow()->close();
  }
  // The alarm went first; its bus, opened late, is dropped.
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return openerDone.load(); }, 10000));
  QTest::qWait(20);
  QCoreApplication::processEvents();
  EXPECT_TRUE(reports.empty());
}

// The variables that name the user's bus, put back as they were at the end of a test.
class BusEnvironment {
 public:
  BusEnvironment() {
    for (const char* name : kNames) saved_.push_back(qgetenv(name));
  }
  ~BusEnvironment() {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i].isNull())
        qunsetenv(kNames[i]);
      else
        qputenv(kNames[i], saved_[i]);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("zelmo-user-bus"));
  }

 private:
  static constexpr const char* kNames[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
  std::vector<QByteArray> saved_;
};

TEST(UserBus, IsTheSocketInTheUserRuntimeDirectoryOrNone) {
  BusEnvironment environment;
  QTemporaryDir runtime;
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  EXPECT_FALSE(SystemdWakeAlarm::userBus().isConnected()) << "no socket there yet";

  PrivateBus bus(runtime.filePath(QStringLiteral("bus")));
  ASSERT_FALSE(bus.address.isEmpty());
  EXPECT_TRUE(SystemdWakeAlarm::userBus().isConnected());
}

}  // namespace
}  // namespace zelmo::qt::testing
