#include "platform/qt/ServiceOwner.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <limits>

namespace zelmo::qt {

namespace {

const QString kDaemon = QStringLiteral("org.freedesktop.DBus");
const QString kDaemonPath = QStringLiteral("/org/freedesktop/DBus");
// The bus daemon answers at once; a daemon held up (paused) answers when it can, and its
// answer still comes before anything the service says after it. (The bus library takes
// the largest value for no deadline.)
constexpr int kOwnerAnswerMs = std::numeric_limits<int>::max();

}  // namespace

ServiceOwner::ServiceOwner(QString service, Changed changed)
    : service_(std::move(service)), changed_(std::move(changed)) {}

// From any sender on the bus's path, the name matched by the bus: naming the bus as the
// sender would make the toolkit ask for the owner of that name too, with a call that waits.
// The sender is checked when the signal comes.
void ServiceOwner::subscribe(QDBusConnection& bus) {
  bus.connect(QString(), kDaemonPath, kDaemon, QStringLiteral("NameOwnerChanged"), {service_},
              QString(), this, SLOT(nameOwnerChanged(QString, QString, QString, QDBusMessage)));
}

// Asked after the subscription, on the same connection: the bus answers and tells the
// changes in the order they happen, so the last word that comes is the owner now.
void ServiceOwner::ask(const QDBusConnection& bus) {
  if (!bus.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kDaemon, kDaemonPath, kDaemon, QStringLiteral("GetNameOwner"));
  call << service_;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kOwnerAnswerMs), this);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                   [this](QDBusPendingCallWatcher* w) {
                     w->deleteLater();
                     const QDBusPendingReply<QString> reply = *w;
                     // An error: the name has no owner.
                     take(reply.isError() ? QString() : reply.value());
                   });
}

void ServiceOwner::nameOwnerChanged(const QString& name, const QString&, const QString& newOwner,
                                    const QDBusMessage& message) {
  if (message.service() != kDaemon || name != service_) return;
  take(newOwner);
}

void ServiceOwner::take(const QString& owner) {
  if (known_ && owner == owner_) return;
  known_ = true;
  owner_ = owner;
  if (changed_) changed_(owner_);
}

}  // namespace zelmo::qt
