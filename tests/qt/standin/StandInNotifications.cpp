// A stand-in for the desktop's notification server, for the ringing notice tests: on the
// bus whose address it is given, it takes the name org.freedesktop.Notifications and
// answers every call on its object, printing each as one line on its standard output
// before it answers: the method with the call's signature, then each argument ("[...]" an
// array, "(...)" a structure, "{k=v, ...}" a dictionary, a variant's signature before its
// value, a line feed inside a text as "\n"). Notify answers the
// ids 1, 2, 3... (or the id it was to replace); CloseNotification answers and then emits
// NotificationClosed with reason 3, as servers do. It prints "ready" once it owns the name.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <cstdio>

#include "DescribeArguments.h"

namespace {

using zelmo::qt::testing::describe;

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr uint kClosedByCall = 3;

class Server : public QDBusVirtualObject {
 public:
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
      bus.send(call.createReply(QVariant::fromValue(replaces != 0 ? replaces : ++ids_)));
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
  uint ids_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) return 2;
  QDBusConnection bus = QDBusConnection::connectToBus(arguments[1], QStringLiteral("server"));
  Server server;
  if (!bus.registerVirtualObject(kPath, &server) || !bus.registerService(kInterface)) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  return application.exec();
}
