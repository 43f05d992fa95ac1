// A stand-in for the desktop's notification server, for the ringing notice tests: on the
// bus whose address it is given, it takes the name org.freedesktop.Notifications and
// answers every call on its object, printing each as one line on its standard output
// before it answers: the method with the call's signature, then each argument ("[...]" an
// array, "(...)" a structure, "{k=v, ...}" a dictionary, a variant's signature before its
// value, a line feed inside a text as "\n"). Notify answers the
// ids 1, 2, 3... (or the id it was to replace); CloseNotification answers and then emits
// NotificationClosed with reason 3, as servers do. It prints "ready" once it owns the name.
//
// After the address, "late" makes it answer each Notify only 3 s after it came, as a busy
// or paused server does, and "first=<n>" makes its ids start at n, as a server restarted
// may. A line on its standard input sends one of its signals from its own
// connection, as the user's choices on the desktop do: "ActionInvoked <id> <action>" or
// "NotificationClosed <id> <reason>"; it prints "sent" once the bus has it.

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <string>

#include "DescribeArguments.h"

namespace {

using zelmo::qt::testing::describe;

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr uint kClosedByCall = 3;
constexpr int kLateAnswerMs = 3000;

class Server : public QDBusVirtualObject {
 public:
  Server(bool late, uint firstId) : late_(late), ids_(firstId - 1) {}

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    QStringList line{call.member() + QLatin1Char('(') + call.signature() + QLatin1Char(')')};
    for (const QVariant& argument : call.arguments()) line << describe(argument);
    // One line a call: a line feed inside a text is written as "\n".
    const QString text =
        line.join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
    const QList<QVariant> args = call.arguments();
    if (call.member() == QLatin1String("Notify") && args.size() == 8) {
      const uint replaces = args[1].toUInt();
      const QDBusMessage reply =
          call.createReply(QVariant::fromValue(replaces != 0 ? replaces : ++ids_));
      if (late_)
        QTimer::singleShot(kLateAnswerMs, [bus, reply] { QDBusConnection(bus).send(reply); });
      else
        bus.send(reply);
    } else if (call.member() == QLatin1String("CloseNotification") && args.size() == 1) {
      bus.send(call.createReply());
      QDBusMessage closed =
          QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("NotificationClosed"));
      closed << args[0].toUInt() << kClosedByCall;
      bus.send(closed);
    } else {
      bus.send(call.createReply());
    }
    return true;
  }

 private:
  bool late_;
  uint ids_;
};

// One line of the standard input: the signal it names, with its two arguments.
void sendSignal(QDBusConnection& bus, const std::string& line) {
  const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
  if (words.size() != 3) return;
  QDBusMessage message = QDBusMessage::createSignal(kPath, kInterface, words[0]);
  if (words[0] == QLatin1String("ActionInvoked"))
    message << words[1].toUInt() << words[2];
  else
    message << words[1].toUInt() << words[2].toUInt();
  bus.send(message);
  bus.call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
  std::printf("sent\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) return 2;
  QDBusConnection bus = QDBusConnection::connectToBus(arguments[1], QStringLiteral("server"));
  uint firstId = 1;
  for (const QString& mode : arguments.mid(2))
    if (mode.startsWith(QLatin1String("first="))) firstId = mode.mid(6).toUInt();
  Server server(arguments.contains(QLatin1String("late")), firstId);
  if (!bus.registerVirtualObject(kPath, &server) || !bus.registerService(kInterface)) return 1;
  QSocketNotifier input(0, QSocketNotifier::Read);
  std::string pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n <= 0) return input.setEnabled(false);
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      sendSignal(bus, pending.substr(0, end));
  });
  std::printf("ready\n");
  std::fflush(stdout);
  return application.exec();
}
