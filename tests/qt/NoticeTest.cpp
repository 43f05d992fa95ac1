// The ringing notice on the desktop, through a stand-in notification server on a private
// bus: the notice is shown once at the first ringing tick, with the melody and the alarm's
// time, critical, with the program's icon and launcher entry and one action "Стоп"; that
// action does what "СТОП" does; "СТОП", "СТАРТ" and closing take the notice back. Without a
// server, or without a bus, the alarm rings and nothing is said. The alarm runs on the
// virtual clock; only the bus's answers are waited for.
//
// The server's signals count only from the server: another program on the bus sending the
// same is not heard. A server that answers late still has its notice taken back, and one
// restarted while the alarm rings is shown the notice again.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "PrivateBus.h"
#include "QtTestSupport.h"
#include "app/AlarmWindow.h"
#include "platform/qt/DesktopNotice.h"
#include "platform/test/TestPlatform.h"

namespace zelmo::qt::testing {
namespace {

using ::testing::HasSubstr;
using Kind = ::zelmo::testing::ControlType;

constexpr const char* kMelodies = "1 Гамма=C,100\r\n2 Утро (Григ)=B_1,360\r\n3 Вечер=A,200\r\n";

// The stand-in's record: one line a call, in the order the calls came.
class StandInServer {
 public:
  explicit StandInServer(const QString& address, const QStringList& modes = {}) {
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [&] { read(); });
    process_.start(QStringLiteral(ZELMO_STANDIN_NOTIFICATIONS), QStringList{address} + modes);
  }
  ~StandInServer() {
    process_.kill();
    process_.waitForFinished();
  }

  bool ready() {
    return QTest::qWaitFor([&] { return ready_; }, 10000);
  }
  // Waits until n calls are recorded; true when there are.
  bool recorded(int n) {
    return QTest::qWaitFor([&] { return calls.size() >= n; }, 10000);
  }
  // One of the server's own signals, as when the user chooses an action of the notice:
  // "ActionInvoked 1 stop", "NotificationClosed 1 2".
  // True once the bus has it.
  bool sends(const char* signal) {
    const int before = sent_;
    process_.write(signal);
    process_.write("\n");
    return QTest::qWaitFor([&] { return sent_ > before; }, 10000);
  }
  QString record() const { return calls.join(QLatin1Char('\n')); }

  QStringList calls;

 private:
  void read() {
    while (process_.canReadLine()) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      if (line == QLatin1String("ready"))
        ready_ = true;
      else if (line == QLatin1String("sent"))
        ++sent_;
      else
        calls << line;
    }
  }

  QProcess process_;
  bool ready_ = false;
  int sent_ = 0;  // signals the bus has from it
};

enum class Server { StandIn, None, NoBus };

class NoticeOnTheBus : public ::testing::Test {
 protected:
  ~NoticeOnTheBus() override {
    alarmWindow.reset();
    notice.reset();
    QDBusConnection::disconnectFromBus(connectionName);
  }

  void build(Server server, const QStringList& modes = {}) {
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    if (server == Server::StandIn) {
      standIn = std::make_unique<StandInServer>(bus.address, modes);
      ASSERT_TRUE(standIn->ready());
    }
    notice = std::make_unique<DesktopNotice>(server == Server::NoBus ? QString() : bus.address);
    test = std::make_unique<::zelmo::testing::TestPlatform>(nullptr, nullptr, notice.get());
    test->memoryFiles.files["Speaker.txt"] = kMelodies;
    test->clock.setNow({2024, 3, 5, 7, 8, 9, 0});
    test->windows.pickerStart = test->clock.now();
    alarmWindow = std::make_unique<AlarmWindow>(test->platform());
    alarmWindow->start();
  }

  void setAlarm(const LocalTime& t) {
    test->windows.nth(Kind::DatePicker, 0)->value = t;
    test->windows.nth(Kind::TimePicker, 0)->value = t;
  }
  void click(const std::string& caption) { test->windows.find(Kind::PushButton, caption)->click(); }
  bool rings() const {
    return test->windows.find(Kind::FlatButton, "Dudazo-Zazoz")->background ==
           platform::rgb(255, 0, 0);
  }
  // Silent: no session plays, and the link no longer blinks as time goes on.
  bool stopped() {
    const auto* link = test->windows.find(Kind::FlatButton, "Dudazo-Zazoz");
    const auto colour = link->background;
    test->clock.advance(3000);
    return test->tones.waitUntilClosed() && link->background == colour;
  }
  // Starts an alarm for 7:08:11 and lets it ring for three ticks (the link red again): the
  // notice is asked for.
  void ring() {
    test->windows.nth(Kind::ListBox, 0)->choose(1);
    setAlarm({2024, 3, 5, 7, 8, 11, 0});
    click("СТАРТ");
    test->clock.advance(4000);
    ASSERT_TRUE(rings());
    if (standIn) {
      ASSERT_TRUE(standIn->recorded(1));
    }
  }
  // The same signal as the server's, sent by another program on the bus, the test.
  void forges(const QString& path, const QString& interface, const QString& name,
              const QList<QVariant>& arguments) {
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    QDBusConnection::connectToBus(bus.address, connectionName).send(message);
  }
  void forges(const QString& name, const QList<QVariant>& arguments) {
    forges(QStringLiteral("/org/freedesktop/Notifications"),
           QStringLiteral("org.freedesktop.Notifications"), name, arguments);
  }
  // A bounded moment for the calls and signals on their way.
  static void settle() { QTest::qWait(300); }

  inline static int connections = 0;
  const QString connectionName = QStringLiteral("notice-test-%1").arg(++connections);
  PrivateBus bus;
  std::unique_ptr<StandInServer> standIn;
  std::unique_ptr<DesktopNotice> notice;
  std::unique_ptr<::zelmo::testing::TestPlatform> test;
  std::unique_ptr<AlarmWindow> alarmWindow;
};

TEST_F(NoticeOnTheBus, TheFirstRingingTickShowsOneCriticalNoticeOfTheMelodyAndTheTime) {
  build(Server::StandIn);
  ring();
  settle();
  ASSERT_EQ(standIn->calls.size(), 1) << standIn->calls.join(QLatin1Char('\n')).toStdString();
  // The texts on the bus are UTF-8, those of the test Windows-1251: compared as Unicode.
  const QString call = standIn->calls[0];
  const std::string seen = call.toStdString();
  EXPECT_TRUE(call.startsWith(QStringLiteral("Notify(susssasa{sv}i) Zelmo 0 zelmo Будильник ")))
      << seen;
  EXPECT_TRUE(call.contains(QStringLiteral(" Мелодия: Утро (Григ)\\nВремя: 05.03.2024 07:08:11 ")))
      << seen;
  EXPECT_TRUE(call.contains(QStringLiteral(" [stop, Стоп] "))) << seen;
  EXPECT_THAT(seen, HasSubstr("urgency=y 2"));
  EXPECT_THAT(seen, HasSubstr("desktop-entry=s example.dudazo_zazoz.Zelmo"));
  EXPECT_TRUE(call.endsWith(QLatin1String(" 0"))) << "it never expires: " << seen;
  EXPECT_TRUE(test->windows.mainWindow()->wantsAttention);
}

TEST_F(NoticeOnTheBus, ItsStopActionStopsTheMelodyAndTheAlarmAsStopDoes) {
  build(Server::StandIn);
  ring();
  settle();
  ASSERT_TRUE(test->tones.waitForRecords(1));
  ASSERT_TRUE(standIn->sends("ActionInvoked 1 stop"));
  ASSERT_TRUE(standIn->recorded(2));
  EXPECT_EQ(standIn->calls[1], QStringLiteral("CloseNotification(u) 1"));
  EXPECT_FALSE(test->windows.mainWindow()->wantsAttention);
  // The melody and the timer are stopped: time goes on and the alarm stays silent.
  EXPECT_TRUE(stopped());
  settle();
  EXPECT_EQ(standIn->calls.size(), 2) << "no notice again";
}

TEST_F(NoticeOnTheBus, ARingingWithoutSoundSaysSoInTheNoticeItReplaces) {
  build(Server::StandIn);
  ring();
  settle();
  // As the tone device tells it, from the player thread.
  std::thread(notice->soundMissingReporter()).join();
  ASSERT_TRUE(standIn->recorded(2));
  EXPECT_TRUE(standIn->calls[1].startsWith(QStringLiteral("Notify(susssasa{sv}i) Zelmo 1 zelmo ")))
      << standIn->calls[1].toStdString();
  EXPECT_TRUE(standIn->calls[1].contains(QStringLiteral("\\nБез звука: ")))
      << standIn->calls[1].toStdString();
}

TEST_F(NoticeOnTheBus, AnotherNoticesActionOrAnotherActionDoesNothing) {
  build(Server::StandIn);
  ring();
  settle();
  ASSERT_TRUE(standIn->sends("ActionInvoked 7 stop"));
  ASSERT_TRUE(standIn->sends("ActionInvoked 1 default"));
  settle();
  EXPECT_TRUE(rings());
  EXPECT_EQ(standIn->calls.size(), 1);
}

// Ids are small and easily guessed; the signals are believed only from the server, and the
// bus's word on who the server is only from the bus.
TEST_F(NoticeOnTheBus, AnActionOrACloseSentByAnotherProgramChangesNothing) {
  build(Server::StandIn);
  ring();
  settle();
  forges(QStringLiteral("ActionInvoked"), {1u, QStringLiteral("stop")});
  forges(QStringLiteral("NotificationClosed"), {1u, 2u});
  const QString me = QDBusConnection::connectToBus(bus.address, connectionName).baseService();
  forges(QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
         QStringLiteral("NameOwnerChanged"),
         {QStringLiteral("org.freedesktop.Notifications"), QString(), me});
  forges(QStringLiteral("ActionInvoked"), {1u, QStringLiteral("stop")});
  settle();
  EXPECT_TRUE(rings());
  EXPECT_TRUE(test->windows.mainWindow()->wantsAttention);
  // The notice is still known as shown: "СТОП" takes it back from the server.
  click("СТОП");
  ASSERT_TRUE(standIn->recorded(2));
  EXPECT_EQ(standIn->calls[1], QStringLiteral("CloseNotification(u) 1"))
      << standIn->record().toStdString();
}

struct NoticeWithdrawal {
  const char* name;
  void (*act)(NoticeOnTheBus&);
};
void PrintTo(const NoticeWithdrawal& w, std::ostream* out) {
  *out << w.name;
}

class NoticeWithdrawnBy : public NoticeOnTheBus,
                          public ::testing::WithParamInterface<NoticeWithdrawal> {
 public:
  void stop() { click("СТОП"); }
  void startAgain() {
    setAlarm({2024, 3, 6, 6, 0, 0, 0});
    click("СТАРТ");
  }
  void close() { test->windows.mainWindow()->close(); }
};

TEST_P(NoticeWithdrawnBy, CloseNotificationOnce) {
  build(Server::StandIn);
  ring();
  settle();
  GetParam().act(*this);
  ASSERT_TRUE(standIn->recorded(2));
  settle();
  ASSERT_EQ(standIn->calls.size(), 2) << standIn->calls.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(standIn->calls[1], QStringLiteral("CloseNotification(u) 1"));
  EXPECT_FALSE(test->windows.mainWindow()->wantsAttention);
}

INSTANTIATE_TEST_SUITE_P(
    Alarm, NoticeWithdrawnBy,
    ::testing::Values(
        NoticeWithdrawal{"Stop",
                         [](NoticeOnTheBus& t) { static_cast<NoticeWithdrawnBy&>(t).stop(); }},
        NoticeWithdrawal{
            "StartOfAFutureMoment",
            [](NoticeOnTheBus& t) { static_cast<NoticeWithdrawnBy&>(t).startAgain(); }},
        NoticeWithdrawal{"Closing",
                         [](NoticeOnTheBus& t) { static_cast<NoticeWithdrawnBy&>(t).close(); }}),
    [](const ::testing::TestParamInfo<NoticeWithdrawal>& info) { return info.param.name; });

TEST_F(NoticeOnTheBus, AStopBeforeTheServerAnsweredStillTakesTheNoticeBack) {
  build(Server::StandIn);
  ring();
  click("СТОП");
  ASSERT_TRUE(standIn->recorded(2));
  EXPECT_EQ(standIn->calls[1], QStringLiteral("CloseNotification(u) 1"));
}

// A server that answers the notice only 3 s after it was asked, later than any deadline a
// call is usually given (a busy server, or one paused as a debugger pauses it).
class LateServerAndThe : public NoticeOnTheBus,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(LateServerAndThe, NoticeItShowsAfterwardsIsTakenBackOnceItsIdComes) {
  build(Server::StandIn, {QStringLiteral("late")});
  ring();
  QTest::qWait(1200);
  if (std::string(GetParam()) == "Stop") {
    click("СТОП");
    EXPECT_FALSE(test->windows.mainWindow()->wantsAttention);
  } else {
    test->windows.mainWindow()->close();
    alarmWindow.reset();
    notice.reset();  // closing: the program ends, its notice with it
  }
  ASSERT_TRUE(standIn->recorded(2)) << standIn->record().toStdString();
  EXPECT_EQ(standIn->calls[1], QStringLiteral("CloseNotification(u) 1"));
  settle();
  EXPECT_EQ(standIn->calls.size(), 2) << standIn->record().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Alarm, LateServerAndThe, ::testing::Values("Stop", "Closing"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// The server ends while the alarm rings, after it showed the notice or while it was still
// to answer, and another takes its place: the new one is shown the notice, and "СТОП" takes
// back only what the new one issued.
class RestartedServer : public NoticeOnTheBus, public ::testing::WithParamInterface<bool> {};

TEST_P(RestartedServer, IsShownTheNoticeAgainAndStopTakesBackItsOwn) {
  const bool answered = GetParam();
  build(Server::StandIn, answered ? QStringList() : QStringList{QStringLiteral("late")});
  ring();
  if (answered) settle();
  standIn.reset();
  StandInServer next(bus.address, {QStringLiteral("first=100")});
  ASSERT_TRUE(next.ready());
  ASSERT_TRUE(next.recorded(1));
  const QString shown = next.calls[0];
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Notify(susssasa{sv}i) Zelmo 0 zelmo Будильник ")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral(" Мелодия: Утро (Григ)\\nВремя: 05.03.2024 07:08:11 ")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral(" [stop, Стоп] "))) << shown.toStdString();
  settle();
  // Its own action stops the alarm as the first one's did.
  ASSERT_TRUE(next.sends("ActionInvoked 100 stop"));
  ASSERT_TRUE(next.recorded(2)) << next.record().toStdString();
  EXPECT_EQ(next.calls[1], QStringLiteral("CloseNotification(u) 100"));
  EXPECT_TRUE(stopped());
  settle();
  EXPECT_EQ(next.calls.size(), 2) << next.record().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Alarm, RestartedServer, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "AfterItShowedTheNotice"
                                                         : "BeforeItAnswered");
                         });

TEST_F(NoticeOnTheBus, ANoticeDismissedByTheUserIsNotShownAgainWhileItRings) {
  build(Server::StandIn);
  ring();
  settle();
  ASSERT_TRUE(standIn->sends("NotificationClosed 1 2"));
  settle();
  test->clock.advance(3000);
  click("СТОП");
  settle();
  EXPECT_EQ(standIn->calls.size(), 1) << standIn->calls.join(QLatin1Char('\n')).toStdString();
}

// No server on the bus, or no bus: the alarm rings on its own, and none is said.
class NoticeWithout : public NoticeOnTheBus, public ::testing::WithParamInterface<Server> {};

TEST_P(NoticeWithout, TheAlarmStillRingsAndNothingIsSaid) {
  ::testing::internal::CaptureStderr();
  build(GetParam());
  setAlarm({2024, 3, 5, 7, 8, 11, 0});
  click("СТАРТ");
  test->clock.advance(4000);
  settle();
  EXPECT_TRUE(rings());
  EXPECT_TRUE(test->tones.waitForRecords(1));
  click("СТОП");
  EXPECT_TRUE(stopped());
  test->windows.mainWindow()->close();
  settle();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(test->windows.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Alarm, NoticeWithout, ::testing::Values(Server::None, Server::NoBus),
                         [](const ::testing::TestParamInfo<Server>& info) {
                           return std::string(info.param == Server::None ? "NoServer" : "NoBus");
                         });

// A bus that takes the connection and never answers: the notice asks it on a thread of its
// own, the window thread goes on, and so does the toolkit's bus thread for the other buses.
TEST(NoticeOnAMuteBus, NeitherRingingNorWithdrawingNorClosingWaitsForIt) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("mute"));
  const int mute = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(mute, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(mute, 4), 0);
  {
    DesktopNotice notice(QStringLiteral("unix:path=") + path);
    notice.ringing("Утро", {2024, 3, 5, 7, 8, 11, 0});
    // The connection is on its way, and waits for an answer that never comes.
    pollfd asked{mute, POLLIN, 0};
    ASSERT_EQ(::poll(&asked, 1, 10000), 1) << "the notice never tried the bus";
    const int connection = ::accept(mute, nullptr, nullptr);
    // Meanwhile the toolkit's bus thread serves the program's other buses.
    PrivateBus other;
    ASSERT_FALSE(other.address.isEmpty());
    const QDBusMessage answer =
        QDBusConnection::connectToBus(other.address, QStringLiteral("beside-the-mute-bus"))
            .call(QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("beside-the-mute-bus"));
    notice.withdraw();
    notice.ringing("Утро", {2024, 3, 5, 7, 8, 11, 0});
    // Closing, the notice waits for none of it.
    EXPECT_GE(connection, 0);
  }
  ::close(mute);
}

}  // namespace
}  // namespace zelmo::qt::testing
