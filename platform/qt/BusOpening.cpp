#include "platform/qt/BusOpening.h"

#include <QFile>
#include <system_error>
#include <thread>

#include "platform/posix/SessionBusProbe.h"
#include "platform/qt/BusThreads.h"

namespace zelmo::qt {

namespace {
// A bus that does not answer its first step in this time is taken for none.
constexpr int kBusAnswerMs = 2000;
}  // namespace

QDBusConnection connectIfAnswering(const QString& address, const QString& connectionName) {
  if (address.isEmpty()) return QDBusConnection(connectionName);
  const posix::BusAnswer answer =
      posix::probeBus(QFile::encodeName(address).toStdString(), kBusAnswerMs);
  if (answer == posix::BusAnswer::Silent || answer == posix::BusAnswer::NotThere)
    return QDBusConnection(connectionName);
  return QDBusConnection::connectToBus(address, connectionName);
}

QString sessionBusAddress() {
  return QFile::decodeName(QByteArray::fromStdString(posix::sessionBusAddress()));
}

bool BusOpening::start(Open open, OnThread onThread, Opened opened) {
  try {
    // Detached, as a bus may hold it past the end of the window; it touches its link, its
    // functions and the toolkit's bus manager, and the end of the program waits a bound for
    // it (QtPlatform::end) before the manager is gone.
    std::thread([link = receiver_.link(), open = std::move(open), onThread = std::move(onThread),
                 opened = std::move(opened)] {
      const BusThread counted;
      QDBusConnection bus = open();
      link->whileThere([&](QObject& receiver) {
        if (bus.isConnected() && onThread) onThread(bus);
        // Dropped if the receiver is gone before its thread comes to it.
        QMetaObject::invokeMethod(
            &receiver, [opened, bus] { opened(bus); }, Qt::QueuedConnection);
      });
    }).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace zelmo::qt
