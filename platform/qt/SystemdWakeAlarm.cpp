#include "platform/qt/SystemdWakeAlarm.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QMetaObject>
#include <cstdio>
#include <utility>

#include "platform/qt/BoundedText.h"
#include "platform/qt/UnitProperties.h"

namespace zelmo::qt {

namespace {

const QString kManager = QStringLiteral("org.freedesktop.systemd1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString kDescription = QStringLiteral("Zelmo: wake the computer for the alarm");
// The manager answers inside milliseconds; a bus that hangs must not hold the program's
// end for long. A manager slower than that may still make the timer.
constexpr int kAnswerTimeoutMs = 1000;
// Timers are grouped to the minute by default; the alarm wants its second.
constexpr quint64 kAccuracyUs = 1000000;

// The manager collects a unit once it is inactive or has failed: neither an elapsed nor a
// failed timer, nor its service, stays among the user's units.
const QString kCollectMode = QStringLiteral("inactive-or-failed");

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
          property(QStringLiteral("RemainAfterElapse"), false),
          property(QStringLiteral("CollectMode"), kCollectMode)};
}

// The service the timer starts when it elapses: waking the computer was its whole work.
AuxiliaryUnit idleService(const QString& name) {
  const QString idle = QStringLiteral("/bin/true");
  return {name,
          {property(QStringLiteral("Description"), kDescription),
           property(QStringLiteral("Type"), QStringLiteral("oneshot")),
           property(QStringLiteral("CollectMode"), kCollectMode),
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

// A call not answered in time: the manager may have done it all the same.
bool isUnanswered(const QDBusError& error) {
  return error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout;
}

// The results of a finished job that leave the unit as it was asked for, or withdrawn by us.
bool isSuccess(const QString& jobResult) {
  return jobResult == QLatin1String("done") || jobResult == QLatin1String("canceled");
}

}  // namespace

SystemdWakeAlarm::SystemdWakeAlarm(BusOpener openBus, Report report)
    : openBus_(std::move(openBus)),
      report_(std::move(report)),
      unitStem_(QStringLiteral("zelmo-wake-%1").arg(QCoreApplication::applicationPid())),
      manager_(kManager),
      jobs_(manager_,
            [&](const QString& unit, const QString& result) { jobRemoved(unit, result); }) {
  registerUnitPropertyTypes();
  // The job signal comes in on the bus's thread and is queued to the window thread with its
  // arguments.
  qRegisterMetaType<QDBusObjectPath>();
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
  switch (state_) {
    case BusState::Closed:
      wanted_ = moment;
      startOpening();
      return;
    case BusState::Opening:
      wanted_ = moment;
      return;
    case BusState::Open:
      makeTimer(moment);
      return;
  }
}

// A bus still being opened when the alarm goes is left to its thread; nothing was asked on
// it yet.
void SystemdWakeAlarm::startOpening() {
  state_ = BusState::Opening;
  opening_.start(
      openBus_,
      // Subscribed here, where waiting for the toolkit's bus thread holds no window: from any
      // sender on the manager's path, since naming the manager would make the toolkit look
      // up its owner with a call that waits for the bus; the job's end counts only from the
      // manager itself, which the owner of its name is followed for.
      [&](QDBusConnection& bus) {
        manager_.subscribe(bus);
        bus.connect(QString(), kManagerPath, kManagerInterface, QStringLiteral("JobRemoved"),
                    &jobs_,
                    SLOT(jobRemoved(uint, QDBusObjectPath, QString, QString, QDBusMessage)));
        // The manager sends its job signals only while a client has asked for them.
        bus.asyncCall(managerCall(QStringLiteral("Subscribe")), kAnswerTimeoutMs);
      },
      [&](const QDBusConnection& bus) { opened(bus); });
}

void SystemdWakeAlarm::opened(const QDBusConnection& bus) {
  state_ = BusState::Open;
  bus_ = bus;
  manager_.ask(bus_);
  if (const std::optional<LocalTime> moment = std::exchange(wanted_, std::nullopt))
    makeTimer(*moment);
}

void SystemdWakeAlarm::makeTimer(const LocalTime& moment) {
  if (!bus_.isConnected()) return;
  const QString name = QStringLiteral("%1-%2").arg(unitStem_).arg(++timersMade_);
  held_ = name + QStringLiteral(".timer");
  QDBusMessage call = managerCall(QStringLiteral("StartTransientUnit"));
  call << held_ << QStringLiteral("fail") << QVariant::fromValue(timerProperties(moment))
       << QVariant::fromValue(QList<AuxiliaryUnit>{idleService(name + QStringLiteral(".service"))});
  send(call, held_);
}

void SystemdWakeAlarm::withdraw() {
  wanted_.reset();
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
  const QDBusError error = watcher.error();
  // A timer whose making was not answered in time keeps its name, to be withdrawn.
  if (isUnanswered(error)) return;
  if (!unit.isEmpty() && held_ == unit) held_.clear();
  if (isAbsence(error)) return;
  reportOnce(error.message().isEmpty() ? error.name() : error.message());
}

void SystemdWakeAlarm::jobRemoved(const QString& unit, const QString& result) {
  if (!unit.startsWith(unitStem_ + QLatin1Char('-')) || isSuccess(result)) return;
  // A timer that failed to start is gone (collected): none is left to withdraw.
  if (held_ == unit) held_.clear();
  reportOnce(
      QStringLiteral("the service manager could not start the timer %1 (%2)").arg(unit, result));
}

void SystemdWakeAlarm::reportOnce(const QString& why) {
  if (reported_) return;
  reported_ = true;
  report_("zelmo: the computer will not wake up for the alarm: " + boundedLine(why).toStdString());
}

QDBusConnection SystemdWakeAlarm::userBus() {
  return connectIfAnswering(sessionBusAddress(), QStringLiteral("zelmo-user-bus"));
}

void SystemdWakeAlarm::reportToStandardError(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace zelmo::qt
