#pragma once
// A session bus opened off the window thread. Connecting waits for the bus's answers, and a
// bus that takes the connection and never answers would hold the waiting thread for ever and,
// once the toolkit is connected to it, the toolkit's own bus thread with every bus call of the
// program: so the bus is first asked, on a socket of our own and for a bound, whether it
// answers at all. What was opened is handed to its receiver on the receiver's thread, and
// only while the receiver is still there.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/qt/ReceiverLink.h"

namespace zelmo::qt {

// The bus at the address under that connection name when it answers within the bound, else
// one that is not connected. Called off the window thread: it may take the bound.
QDBusConnection connectIfAnswering(const QString& address, const QString& connectionName);

// The session bus named in the environment, or the socket "bus" in the user's runtime
// directory; empty when neither is there. Never a bus started for the occasion.
QString sessionBusAddress();

class BusOpening {
 public:
  // On the opening thread: the bus, or one not connected.
  using Open = std::function<QDBusConnection()>;
  // On the opening thread, while the receiver is there, with what was opened: what has to be
  // asked there (subscriptions, signals to the receiver).
  using OnThread = std::function<void(QDBusConnection&)>;
  // On the receiver's thread, with what was opened.
  using Opened = std::function<void(const QDBusConnection&)>;

  // A bus still being opened when the receiver goes is left to its thread, which hands
  // nothing over.
  explicit BusOpening(QObject& receiver) : receiver_(receiver) {}

  // False when no thread could be had: then no bus comes.
  bool start(Open open, OnThread onThread, Opened opened);

 private:
  LinkedReceiver receiver_;
};

}  // namespace zelmo::qt
