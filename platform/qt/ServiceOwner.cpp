#include "platform/qt/ServiceOwner.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zelmo::qt {

namespace {

const QString kDaemon = QStringLiteral("org.freedesktop.DBus");
const QString kDaemonPath = QStringLiteral("/org/freedesktop/DBus");
// The bus daemon answers at once; a bus too slow for that leaves the owner unknown until
// its next change, and no signal counts meanwhile.
constexpr int kOwnerAnswerMs = 1000;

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
                     // An error: the name has no owner (or the bus said nothing in time).
                     take(reply.isError() ? QString() : reply.value());
                   });
}

void ServiceOwner::nameOwnerChanged(const QString& name, const QString&, const QString& newOwner,
                                    const QDBusMessage& message) {
  if (message.service() != kDaemon || name != service_) return;
  take(newOwner);
}

void ServiceOwner::take(const QString& owner) {
  if (owner == owner_) return;
  owner_ = owner;
  if (changed_) changed_(owner_);
}

}  // namespace zelmo::qt
