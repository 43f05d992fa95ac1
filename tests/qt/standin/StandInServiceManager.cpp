// A stand-in for the user's service manager, for the wake-up tests: on the bus whose address
// it is given, it takes the service manager's name and answers every call on the manager's
// object, printing each call as one line on its standard output before it answers: the
// method with the call's signature, then each argument ("[...]" an array, "(...)" a
// structure, a variant's signature before its value). It prints "ready" once it owns the
// name. Given "refuse" it answers every call with an error, as a manager does
// that may not wake the system.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <cstdio>

#include "DescribeArguments.h"

namespace {

using zelmo::qt::testing::describe;

class Manager : public QDBusVirtualObject {
 public:
  explicit Manager(bool refuse) : refuse_(refuse) {}

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    QStringList line{call.member() + QLatin1Char('(') + call.signature() + QLatin1Char(')')};
    for (const QVariant& argument : call.arguments()) line << describe(argument);
    std::printf("%s\n", line.join(QLatin1Char(' ')).toUtf8().constData());
    std::fflush(stdout);
    if (refuse_) {
      bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                     QStringLiteral("Waking the system is not allowed.")));
    } else {
      const QString job = QStringLiteral("/org/freedesktop/systemd1/job/%1").arg(++jobs_);
      bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(job))));
    }
    return true;
  }

 private:
  bool refuse_;
  int jobs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) return 2;
  QDBusConnection bus = QDBusConnection::connectToBus(arguments[1], QStringLiteral("manager"));
  Manager manager(arguments.contains(QStringLiteral("refuse")));
  if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/systemd1"), &manager) ||
      !bus.registerService(QStringLiteral("org.freedesktop.systemd1")))
    return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  return application.exec();
}
