#pragma once
// The wake-up alarm of a Linux desktop: a timer of the user's service manager (systemd, on
// the user's bus) made for the alarm moment with WakeSystem, whose service does none:
// the running program rings by itself once the computer is awake. One timer at a time,
// under a name of that program's own; each arming makes it under a new name, so that the
// withdrawal of the one before never meets it.
//
// The window thread never waits for the bus: the bus is opened on a thread of its own at
// the first arming, and every call is asynchronous. The manager collects a timer and its
// service once they are inactive or failed, so that none piles up among the user's units.
// Where there is no bus or no service manager none is said; a refusal, or a timer the
// manager could not start (as the manager itself, the owner of its name, tells it), is told
// once, in one bounded line. A timer whose making was not
// answered in time may still have been made: it is withdrawn by its name all the same.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/WakeAlarm.h"
#include "platform/qt/BusOpening.h"
#include "platform/qt/ManagerJobs.h"
#include "platform/qt/ServiceOwner.h"

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace zelmo::qt {

class SystemdWakeAlarm final : public platform::WakeAlarm {
 public:
  using Report = std::function<void(const std::string& line)>;
  // Opens the user's bus; called once, off the window thread, and may take long.
  using BusOpener = std::function<QDBusConnection()>;

  // report: where the one line about a refusal goes.
  explicit SystemdWakeAlarm(BusOpener openBus = userBus, Report report = reportToStandardError);
  // Withdraws a timer still held and waits, bounded, for the answers still due, so that
  // none is left behind when the program ends.
  ~SystemdWakeAlarm() override;
  SystemdWakeAlarm(const SystemdWakeAlarm&) = delete;
  SystemdWakeAlarm& operator=(const SystemdWakeAlarm&) = delete;

  void arm(const LocalTime& moment) override;
  void ringing() override { withdraw(); }
  void disarm() override { withdraw(); }

  // True from the first arming until the bus has been opened (or found absent).
  bool opening() const { return state_ == BusState::Opening; }

  // The user's bus, where the user's service manager is: the session bus named in the
  // environment, or the socket "bus" in the user's runtime directory, when it answers;
  // otherwise none. Never a bus started for the occasion, as the D-Bus library would for an
  // X display.
  static QDBusConnection userBus();
  static void reportToStandardError(const std::string& line);

 private:
  enum class BusState { Closed, Opening, Open };

  void startOpening();
  void opened(const QDBusConnection& bus);
  void makeTimer(const LocalTime& moment);
  void withdraw();
  void send(const QDBusMessage& call, const QString& unit);
  void answered(QDBusPendingCallWatcher& watcher, const QString& unit);
  void jobRemoved(const QString& unit, const QString& result);
  void reportOnce(const QString& why);

  BusOpener openBus_;
  Report report_;
  QString unitStem_;
  BusState state_ = BusState::Closed;
  QDBusConnection bus_{QStringLiteral("zelmo-no-bus")};
  std::optional<LocalTime> wanted_;  // armed while the bus was still being opened
  int timersMade_ = 0;
  QString held_;  // the timer unit asked for last, empty when none
  bool reported_ = false;
  QObject calls_;         // owns the watchers of the calls not yet answered
  ServiceOwner manager_;  // the unique name of the manager, whose job signals count
  ManagerJobs jobs_;
  // Last, so that it is gone first: the opening thread reaches none of the rest after it.
  BusOpening opening_{calls_};
};

}  // namespace zelmo::qt
