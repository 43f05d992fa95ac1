#pragma once
// The ringing notice of a Linux desktop: a notification of org.freedesktop.Notifications on
// the user's session bus, critical so that it stays until it is taken back, with the
// program's icon and launcher entry and one action, "Стоп". Nothing here waits on the bus:
// the connection is made at the first ringing on a thread of its own, after the bus has
// answered there (a bus that never answers holds that thread for a bound, and is then
// taken for none), and every call is asynchronous. Where there is no bus
// or no notification server nothing is shown and nothing is said.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/RingingNotice.h"
#include "platform/qt/BusOpening.h"

namespace zelmo::qt {

class DesktopNotice final : public QObject, public platform::RingingNotice {
  Q_OBJECT

 public:
  // busAddress: the session bus; empty when there is none.
  explicit DesktopNotice(QString busAddress = sessionBusAddress());
  // Waits, bounded, for the calls still due, so that a notice taken back at closing is
  // gone from the desktop when the program ends.
  ~DesktopNotice() override;
  DesktopNotice(const DesktopNotice&) = delete;
  DesktopNotice& operator=(const DesktopNotice&) = delete;

  void ringing(const std::string& melodyName, const LocalTime& moment) override;
  void withdraw() override;
  void onStop(std::function<void()> handler) override { onStop_ = std::move(handler); }

  // No tone device sounds: the notice says so too. Called on any thread.
  std::function<void()> soundMissingReporter();

 private slots:
  void actionInvoked(uint id, const QString& action);
  void notificationClosed(uint id, uint reason);

 private:
  struct Link;
  void connectToBus();
  void connected(const QString& connectionName);
  void show();
  void close();
  void soundMissing();
  QString body() const;

  QString busAddress_;
  QString connectionName_;      // of this notice's own, made on the connecting thread
  std::shared_ptr<Link> link_;  // shared with the player threads that report silence
  QDBusConnection bus_{QString()};
  bool connecting_ = false;
  bool wanted_ = false;     // between the first ringing and the withdrawal
  bool notifying_ = false;  // a Notify is on its way; its answer gives id_
  uint id_ = 0;             // the server's id of the shown notice, 0 when none
  bool silent_ = false;
  QString melody_;
  LocalTime moment_;
  std::function<void()> onStop_;
  QObject calls_;  // owns the watchers of the calls not yet answered
  // Last, so that it is gone first: the opening thread reaches none of the rest after it.
  BusOpening opening_{*this};
};

}  // namespace zelmo::qt
