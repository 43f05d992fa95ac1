#include "platform/qt/DesktopNotice.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <mutex>

#include "platform/qt/QtText.h"

namespace zelmo::qt {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kStopAction = QStringLiteral("stop");
constexpr int kAnswerTimeoutMs = 1000;
constexpr uchar kCriticalUrgency = 2;
constexpr int kNeverExpires = 0;

QDBusMessage noticeCall(const QString& method) {
  return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

QString twoDigits(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

// What a player thread may still reach: the notice, while it lives.
struct DesktopNotice::Link {
  std::mutex mutex;
  DesktopNotice* notice = nullptr;
};

DesktopNotice::DesktopNotice(QString busAddress)
    : busAddress_(std::move(busAddress)), link_(std::make_shared<Link>()) {
  static int made = 0;
  connectionName_ = QStringLiteral("zelmo-notices-%1").arg(++made);
  link_->notice = this;
}

DesktopNotice::~DesktopNotice() {
  {
    std::lock_guard lock(link_->mutex);
    link_->notice = nullptr;
  }
  withdraw();
  for (QDBusPendingCallWatcher* watcher : calls_.findChildren<QDBusPendingCallWatcher*>()) {
    QDBusPendingCall call = *watcher;
    call.waitForFinished();
  }
  if (bus_.isConnected()) QDBusConnection::disconnectFromBus(connectionName_);
}

void DesktopNotice::ringing(const std::string& melodyName, const LocalTime& moment) {
  if (wanted_) return;
  wanted_ = true;
  melody_ = toQString(melodyName);
  moment_ = moment;
  if (bus_.isConnected()) {
    show();
  } else {
    connectToBus();
  }
}

void DesktopNotice::withdraw() {
  wanted_ = false;
  silent_ = false;
  close();
}

// Once in the run. The signals are subscribed on the opening thread too, for any sender:
// asking the bus for the owner of the service's name would wait for its answer.
void DesktopNotice::connectToBus() {
  if (connecting_ || busAddress_.isEmpty()) return;
  connecting_ = true;
  // Without a thread there is no notice; the alarm rings as before.
  opening_.start(
      [address = busAddress_, name = connectionName_] { return connectIfAnswering(address, name); },
      [&](QDBusConnection& bus) {
        bus.connect(QString(), kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(QString(), kPath, kService, QStringLiteral("NotificationClosed"), this,
                    SLOT(notificationClosed(uint, uint)));
      },
      [&](const QDBusConnection& bus) { connected(bus.name()); });
}

void DesktopNotice::connected(const QString& connectionName) {
  bus_ = QDBusConnection(connectionName);
  if (wanted_) show();
}

// Shows the notice, or replaces the one shown with what it should say now.
void DesktopNotice::show() {
  if (notifying_ || !bus_.isConnected()) return;
  QDBusMessage call = noticeCall(QStringLiteral("Notify"));
  const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(kCriticalUrgency)},
                          {QStringLiteral("desktop-entry"), QStringLiteral(ZELMO_APP_ID)}};
  call << QStringLiteral("Zelmo") << id_ << QStringLiteral("zelmo") << QStringLiteral("Будильник")
       << body() << QStringList{kStopAction, QStringLiteral("Стоп")} << hints << kNeverExpires;
  notifying_ = true;
  const bool silent = silent_;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerTimeoutMs), &calls_);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                   [this, silent](QDBusPendingCallWatcher* w) {
                     w->deleteLater();
                     notifying_ = false;
                     const QDBusPendingReply<uint> reply = *w;
                     // No notification server: no notice, and nothing to say.
                     if (reply.isError()) return;
                     id_ = reply.value();
                     if (!wanted_) return close();
                     if (silent != silent_) show();
                   });
}

void DesktopNotice::close() {
  if (id_ == 0 || !bus_.isConnected()) return;
  QDBusMessage call = noticeCall(QStringLiteral("CloseNotification"));
  call << std::exchange(id_, 0u);
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerTimeoutMs), &calls_);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                   [](QDBusPendingCallWatcher* w) { w->deleteLater(); });
}

QString DesktopNotice::body() const {
  const LocalTime& m = moment_;
  QString text = QStringLiteral("Мелодия: %1\nВремя: %2.%3.%4 %5:%6:%7")
                     .arg(melody_, twoDigits(m.day), twoDigits(m.month))
                     .arg(m.year)
                     .arg(twoDigits(m.hour), twoDigits(m.minute), twoDigits(m.second));
  if (silent_)
    text += QStringLiteral("\nБез звука: ни одно звуковое устройство не приняло мелодию");
  return text;
}

std::function<void()> DesktopNotice::soundMissingReporter() {
  return [link = link_] {
    std::lock_guard lock(link->mutex);
    DesktopNotice* notice = link->notice;
    if (notice != nullptr)
      QMetaObject::invokeMethod(
          notice, [notice] { notice->soundMissing(); }, Qt::QueuedConnection);
  };
}

void DesktopNotice::soundMissing() {
  if (silent_ || !wanted_) return;
  silent_ = true;
  if (id_ != 0) show();
}

void DesktopNotice::actionInvoked(uint id, const QString& action) {
  if (id != 0 && id == id_ && action == kStopAction && onStop_) onStop_();
}

void DesktopNotice::notificationClosed(uint id, uint) {
  // Dismissed by the user: it stays away until the next ringing.
  if (id != 0 && id == id_) id_ = 0;
}

}  // namespace zelmo::qt
