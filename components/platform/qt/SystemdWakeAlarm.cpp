#include "components/platform/qt/SystemdWakeAlarm.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <cstdio>
#include <utility>

#include "components/platform/qt/UnitProperties.h"

namespace zelmo::qt {

namespace {

const QString kManager = QStringLiteral("org.freedesktop.systemd1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString kDescription = QStringLiteral("Zelmo: wake the computer for the alarm");
// The manager answers inside milliseconds; a bus that hangs must not hold the program's
// end for long.
constexpr int kAnswerTimeoutMs = 1000;
// Timers are grouped to the minute by default; the alarm wants its second.
constexpr quint64 kAccuracyUs = 1000000;

QDBusMessage managerCall(const QString& method) {
  return QDBusMessage::createMethodCall(kManager, kManagerPath, kManagerInterface, method);
}

// Local time, as the manager reads a calendar time without a zone. Milliseconds are
// dropped: waking a moment early is harmless, the alarm rings at its own tick.
QString calendarTime(const LocalTime& m) {
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour,
                           m.minute, m.second);
}

UnitProperties timerProperties(const LocalTime& moment) {
  return {property(QStringLiteral("Description"), kDescription),
          property(QStringLiteral("TimersCalendar"),
                   QList<CalendarTrigger>{{QStringLiteral("OnCalendar"), calendarTime(moment)}}),
          property(QStringLiteral("WakeSystem"), true),
          property(QStringLiteral("AccuracyUSec"), kAccuracyUs),
          // Once elapsed the timer goes away by itself, even if the program is gone.
          property(QStringLiteral("RemainAfterElapse"), false)};
}

// The service the timer starts when it elapses: waking the computer was its whole work.
AuxiliaryUnit idleService(const QString& name) {
  const QString idle = QStringLiteral("/bin/true");
  return {name,
          {property(QStringLiteral("Description"), kDescription),
           property(QStringLiteral("Type"), QStringLiteral("oneshot")),
           property(QStringLiteral("ExecStart"), QList<ExecCommand>{{idle, {idle}, false}})}};
}

// No bus, no service manager on it, or a timer that elapsed and went away by itself:
// the alarm simply goes on without waking the computer.
bool isAbsence(const QDBusError& error) {
  static const QStringList kAbsent = {QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                                      QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
                                      QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
                                      QStringLiteral("org.freedesktop.systemd1.NoSuchUnit")};
  return kAbsent.contains(error.name());
}

QString oneLine(QString text) {
  return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

}  // namespace

SystemdWakeAlarm::SystemdWakeAlarm(QDBusConnection bus, Report report)
    : bus_(std::move(bus)),
      report_(std::move(report)),
      unitStem_(QStringLiteral("zelmo-wake-%1").arg(QCoreApplication::applicationPid())) {
  registerUnitPropertyTypes();
}

SystemdWakeAlarm::~SystemdWakeAlarm() {
  withdraw();
  for (QDBusPendingCallWatcher* watcher : calls_.findChildren<QDBusPendingCallWatcher*>()) {
    QDBusPendingCall call = *watcher;
    call.waitForFinished();
  }
}

void SystemdWakeAlarm::arm(const LocalTime& moment) {
  withdraw();
  if (!bus_.isConnected()) return;
  const QString name = QStringLiteral("%1-%2").arg(unitStem_).arg(++timersMade_);
  held_ = name + QStringLiteral(".timer");
  QDBusMessage call = managerCall(QStringLiteral("StartTransientUnit"));
  call << held_ << QStringLiteral("fail") << QVariant::fromValue(timerProperties(moment))
       << QVariant::fromValue(QList<AuxiliaryUnit>{idleService(name + QStringLiteral(".service"))});
  send(call, held_);
}

void SystemdWakeAlarm::withdraw() {
  if (held_.isEmpty()) return;
  const QString unit = std::exchange(held_, QString());
  QDBusMessage call = managerCall(QStringLiteral("StopUnit"));
  call << unit << QStringLiteral("replace");
  send(call, QString());
}

// unit: the timer that that call makes, forgotten again if it is refused.
void SystemdWakeAlarm::send(const QDBusMessage& call, const QString& unit) {
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerTimeoutMs), &calls_);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                   [&, unit](QDBusPendingCallWatcher* w) { answered(*w, unit); });
}

void SystemdWakeAlarm::answered(QDBusPendingCallWatcher& watcher, const QString& unit) {
  watcher.deleteLater();
  if (!watcher.isError()) return;
  if (!unit.isEmpty() && held_ == unit) held_.clear();
  const QDBusError error = watcher.error();
  if (isAbsence(error) || reported_) return;
  reported_ = true;
  report_("zelmo: the computer will not wake up for the alarm: " +
          oneLine(error.message().isEmpty() ? error.name() : error.message()).toStdString());
}

QDBusConnection SystemdWakeAlarm::userBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return QDBusConnection::sessionBus();
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString socket = runtime + QStringLiteral("/bus");
  if (!runtime.isEmpty() && QFileInfo(socket).exists())
    return QDBusConnection::connectToBus(QStringLiteral("unix:path=") + socket,
                                         QStringLiteral("zelmo-user-bus"));
  return QDBusConnection(QStringLiteral("zelmo-no-bus"));
}

void SystemdWakeAlarm::reportToStandardError(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace zelmo::qt
