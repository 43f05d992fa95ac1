#pragma once
// The wake-up alarm of a Linux desktop: a timer of the user's service manager (systemd, on
// the user's bus) made for the alarm moment with WakeSystem, whose service does none:
// the running program rings by itself once the computer is awake. One timer at a time,
// under a name of that program's own; each arming makes it under a new name, so that the
// withdrawal of the one before never meets it. Every call is asynchronous. Where there is
// no bus or no service manager none is said; a refusal is told once, in one line.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "components/platform/WakeAlarm.h"

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace zelmo::qt {

class SystemdWakeAlarm final : public platform::WakeAlarm {
 public:
  using Report = std::function<void(const std::string& line)>;

  // bus: the user's bus. report: where the one line about a refusal goes.
  explicit SystemdWakeAlarm(QDBusConnection bus, Report report = reportToStandardError);
  // Withdraws a timer still held and waits, bounded, for the answers still due, so that
  // none is left behind when the program ends.
  ~SystemdWakeAlarm() override;
  SystemdWakeAlarm(const SystemdWakeAlarm&) = delete;
  SystemdWakeAlarm& operator=(const SystemdWakeAlarm&) = delete;

  void arm(const LocalTime& moment) override;
  void ringing() override { withdraw(); }
  void disarm() override { withdraw(); }

  // The user's bus, where the user's service manager is: the session bus named in the
  // environment, or the socket "bus" in the user's runtime directory; otherwise none.
  // Never a bus started for the occasion, as the D-Bus library would for an X display.
  static QDBusConnection userBus();
  static void reportToStandardError(const std::string& line);

 private:
  void withdraw();
  void send(const QDBusMessage& call, const QString& unit);
  void answered(QDBusPendingCallWatcher& watcher, const QString& unit);

  QDBusConnection bus_;
  Report report_;
  QString unitStem_;
  int timersMade_ = 0;
  QString held_;  // the timer unit asked for last, empty when none
  bool reported_ = false;
  QObject calls_;  // owns the watchers of the calls not yet answered
};

}  // namespace zelmo::qt
