#pragma once
// The ringing notice of a Linux desktop: a notification of org.freedesktop.Notifications on
// the user's session bus, critical so that it stays until it is taken back, with the
// program's icon and launcher entry and one action, "Стоп". Nothing here waits on the bus:
// the connection is made at the first ringing on a thread of its own, after the bus has
// answered there (a bus that never answers holds that thread for a bound, and is then
// taken for none), and every call is asynchronous. Where there is no bus
// or no notification server nothing is shown and nothing is said.
//
// The server is the owner of the name, followed as it changes: only its signals count
// (another program could send an "ActionInvoked" of the same id), a server restarted while
// the alarm rings is shown the notice again, and a notice is taken back only from the
// server that issued its id. A server's answer is awaited however late it comes: a notice
// that a paused server shows after "СТОП" is taken back as soon as its id is known.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "platform/RingingNotice.h"
#include "platform/qt/BusOpening.h"
#include "platform/qt/ReceiverLink.h"
#include "platform/qt/ServiceOwner.h"

class QDBusPendingCallWatcher;

namespace zelmo::qt {

class DesktopNotice final : public QObject, public platform::RingingNotice {
  Q_OBJECT

 public:
  // busAddress: the session bus; empty when there is none.
  explicit DesktopNotice(QString busAddress = sessionBusAddress());
  // Waits, bounded, for the calls still due (a server that has not yet answered among
  // them), so that a notice taken back at closing is gone from the desktop when the
  // program ends.
  ~DesktopNotice() override;
  DesktopNotice(const DesktopNotice&) = delete;
  DesktopNotice& operator=(const DesktopNotice&) = delete;

  void ringing(const std::string& melodyName, const LocalTime& moment) override;
  void withdraw() override;
  void onStop(std::function<void()> handler) override { onStop_ = std::move(handler); }

  // No tone device sounds: the notice says so too. Called on any thread.
  std::function<void()> soundMissingReporter();

 private slots:
  void actionInvoked(uint id, const QString& action, const QDBusMessage& message);
  void notificationClosed(uint id, uint reason, const QDBusMessage& message);

 private:
  // The notice as a server knows it: the server's unique name and the id it issued.
  struct Shown {
    QString server;
    uint id = 0;  // 0: none is shown
  };

  void connectToBus();
  void connected(const QString& connectionName);
  void serverChanged(const QString& server);
  void show();
  bool due() const;
  QString destination() const;
  void notified(QDBusPendingCallWatcher& watcher, const QString& destination, bool silent);
  void close();
  void closeAt(const Shown& shown);
  void soundMissing();
  void finishCalls();
  QString body() const;

  QString busAddress_;
  QString connectionName_;  // of this notice's own, made on the connecting thread
  QDBusConnection bus_{QString()};
  bool connecting_ = false;
  bool wanted_ = false;          // between the first ringing and the withdrawal
  bool closedByServer_ = false;  // the server (or the user there) closed this ringing's notice
  // A Notify not yet answered, and where it went: a server, or the service's name.
  struct Notifying {
    QDBusPendingCallWatcher* watcher;
    QString destination;
  };
  QList<Notifying> notifying_;
  Shown shown_;
  bool silent_ = false;
  QString melody_;
  LocalTime moment_;
  std::function<void()> onStop_;
  QObject calls_;  // owns the watchers of the calls not yet answered
  ServiceOwner server_;
  // Last, so that they are gone first: no thread reaches the rest after them.
  LinkedReceiver players_{*this};  // the player threads that report silence
  BusOpening opening_{*this};
};

}  // namespace zelmo::qt
