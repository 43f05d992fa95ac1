// A stand-in for the user's service manager, for the wake-up tests: on the bus whose address
// it is given, it takes the service manager's name and answers every call on the manager's
// object, printing each call as one line on its standard output before it answers: the
// method with the call's signature, then each argument ("[...]" an array, "(...)" a
// structure, a variant's signature before its value). It prints "ready" once it owns the
// name. How it answers is given after the address:
//   refuse      every call with an error, as a manager does that may not wake the system;
//   long-error  the same with an error text of a megabyte full of terminal escapes and
//               line breaks;
//   slow        a timer's making only after 1.5 s, longer than a client waits, though the
//               timer is made at once (as a busy manager does);
//   fail-job    the making at once, then the job's end with the result "failed" on the
//               JobRemoved signal, as a manager without a wake-up clock does.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTimer>
#include <cstdio>

namespace {

QString describe(const QVariant& value);

QString describeVariant(const QVariant& variant) {
  const QVariant inner = variant.value<QDBusVariant>().variant();
  const QString signature =
      inner.metaType() == QMetaType::fromType<QDBusArgument>()
          ? inner.value<QDBusArgument>().currentSignature()
          : QString::fromLatin1(QDBusMetaType::typeToSignature(inner.metaType()));
  return signature + QLatin1Char(' ') + describe(inner);
}

QString describe(const QDBusArgument& arg) {
  QStringList parts;
  switch (arg.currentType()) {
    case QDBusArgument::ArrayType:
      arg.beginArray();
      while (!arg.atEnd()) parts << describe(arg);
      arg.endArray();
      return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    case QDBusArgument::StructureType:
      arg.beginStructure();
      while (!arg.atEnd()) parts << describe(arg);
      arg.endStructure();
      return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
    default:
      return describe(arg.asVariant());
  }
}

QString describe(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QDBusArgument>())
    return describe(value.value<QDBusArgument>());
  if (value.metaType() == QMetaType::fromType<QDBusVariant>()) return describeVariant(value);
  if (value.metaType() == QMetaType::fromType<QStringList>())
    return QLatin1Char('[') + value.toStringList().join(QLatin1String(", ")) + QLatin1Char(']');
  if (value.metaType() == QMetaType::fromType<bool>())
    return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  return value.toString();
}

const QString kPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kInterface = QStringLiteral("org.freedesktop.systemd1.Manager");

// A megabyte of red letters, cursor moves and line breaks.
QString hostileText() {
  QString text;
  while (text.size() < 1 << 20) text += QStringLiteral("\x1b[31mNO\x1b[2J\r\n\a\t\x1b]0;owned\x07");
  return text;
}

class Manager : public QDBusVirtualObject {
 public:
  explicit Manager(const QStringList& modes) : modes_(modes) {}

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    QStringList line{call.member() + QLatin1Char('(') + call.signature() + QLatin1Char(')')};
    for (const QVariant& argument : call.arguments()) line << describe(argument);
    std::printf("%s\n", line.join(QLatin1Char(' ')).toUtf8().constData());
    std::fflush(stdout);
    if (has("refuse") || has("long-error")) {
      bus.send(call.createErrorReply(
          QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
          has("long-error") ? hostileText() : QStringLiteral("Waking the system is not allowed.")));
      return true;
    }
    const uint id = ++jobs_;
    const QString job = QStringLiteral("/org/freedesktop/systemd1/job/%1").arg(id);
    const QDBusMessage reply = call.createReply(QVariant::fromValue(QDBusObjectPath(job)));
    const bool making = call.member() == QLatin1String("StartTransientUnit");
    if (making && has("slow")) {
      QTimer::singleShot(1500, [bus, reply] { QDBusConnection(bus).send(reply); });
      return true;
    }
    bus.send(reply);
    if (making && has("fail-job")) {
      const QString unit = call.arguments().value(0).toString();
      QTimer::singleShot(3, [bus, id, job, unit] {
        QDBusMessage removed =
            QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("JobRemoved"));
        removed << id << QVariant::fromValue(QDBusObjectPath(job)) << unit
                << QStringLiteral("failed");
        QDBusConnection(bus).send(removed);
      });
    }
    return true;
  }

 private:
  bool has(const char* mode) const { return modes_.contains(QLatin1String(mode)); }

  QStringList modes_;
  uint jobs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) return 2;
  QDBusConnection bus = QDBusConnection::connectToBus(arguments[1], QStringLiteral("manager"));
  Manager manager(arguments.mid(2));
  if (!bus.registerVirtualObject(kPath, &manager) ||
      !bus.registerService(QStringLiteral("org.freedesktop.systemd1")))
    return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  return application.exec();
}
