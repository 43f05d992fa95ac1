#pragma once
// Who speaks for a service on the bus: the unique name that owns its well-known name
// (org.freedesktop.systemd1, org.freedesktop.Notifications) now. Any program on the bus can
// send a signal with the service's path, interface and member, so a signal counts only
// when the owner sent it. The owner is asked once when the bus is open and followed from
// then on by the bus's own word on each change (NameOwnerChanged, sent by the bus itself
// and by nobody else): a notification server restarted, or replaced by another, is a new
// owner, and what the old one said or issued means nothing any more.
//
// Nothing here waits for the bus: the change signal is subscribed on the thread that opens
// the bus, and the owner is asked with an asynchronous call.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <functional>

namespace zelmo::qt {

class ServiceOwner final : public QObject {
  Q_OBJECT

 public:
  // changed: on the window thread, when the owner is first known and at each change of it
  // after that, with the owner (empty when the name has none).
  using Changed = std::function<void(const QString& owner)>;

  explicit ServiceOwner(QString service, Changed changed = {});

  // On the thread that opens the bus, before the bus is handed to the window thread.
  void subscribe(QDBusConnection& bus);
  // On the window thread, once the bus is open (after subscribe): the owner now.
  void ask(const QDBusConnection& bus);

  // True once the bus has said who the owner is (or that there is none).
  bool known() const { return known_; }
  // The owner's unique name; empty while none is known, or when there is none.
  const QString& owner() const { return owner_; }
  // True when the owner known sent the message.
  bool sent(const QDBusMessage& message) const {
    return !owner_.isEmpty() && message.service() == owner_;
  }

 private slots:
  void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner,
                        const QDBusMessage& message);

 private:
  void take(const QString& owner);

  QString service_;
  Changed changed_;
  bool known_ = false;
  QString owner_;
};

}  // namespace zelmo::qt
