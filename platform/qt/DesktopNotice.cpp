#include "platform/qt/DesktopNotice.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QThread>
#include <QVariantMap>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/qt/QtText.h"

namespace zelmo::qt {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kStopAction = QStringLiteral("stop");
// A server answers a notice whenever it can: a busy or paused one may take seconds, and an
// answer dropped at a deadline would leave its notice up for good, with nobody to take it
// back. (The bus library takes the largest value for no deadline.)
constexpr int kNoDeadline = std::numeric_limits<int>::max();
constexpr int kCloseTimeoutMs = 1000;
// At the program's end a server that has not yet answered a notice is waited for this long,
// the window gone already; after it, the notice the server shows would stay.
constexpr int kLastAnswerMs = 5000;
constexpr uchar kCriticalUrgency = 2;
constexpr int kNeverExpires = 0;

QString twoDigits(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

DesktopNotice::DesktopNotice(QString busAddress)
    : busAddress_(std::move(busAddress)),
      server_(kService, [&](const QString& server) { serverChanged(server); }) {
  static int made = 0;
  connectionName_ = QStringLiteral("zelmo-notices-%1").arg(++made);
}

DesktopNotice::~DesktopNotice() {
  withdraw();
  finishCalls();
  if (bus_.isConnected()) QDBusConnection::disconnectFromBus(connectionName_);
}

void DesktopNotice::ringing(const std::string& melodyName, const LocalTime& moment) {
  if (wanted_) return;
  wanted_ = true;
  closedByServer_ = false;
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

// Once in the run. The signals are subscribed on the opening thread, for any sender, and
// checked as they come: asking the bus there for the owner of the service's name would
// make the toolkit's bus thread wait for its answer.
void DesktopNotice::connectToBus() {
  if (connecting_ || busAddress_.isEmpty()) return;
  connecting_ = true;
  // Without a thread there is no notice; the alarm rings as before.
  opening_.start(
      [address = busAddress_, name = connectionName_] { return connectIfAnswering(address, name); },
      [&](QDBusConnection& bus) {
        server_.subscribe(bus);
        bus.connect(QString(), kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(actionInvoked(uint, QString, QDBusMessage)));
        bus.connect(QString(), kPath, kService, QStringLiteral("NotificationClosed"), this,
                    SLOT(notificationClosed(uint, uint, QDBusMessage)));
      },
      [&](const QDBusConnection& bus) { connected(bus.name()); });
}

// The notice is shown once the bus has said who serves it: every answer of a server then
// comes after the bus's word on who the server is.
void DesktopNotice::connected(const QString& connectionName) {
  bus_ = QDBusConnection(connectionName);
  server_.ask(bus_);
}

// A server gone takes its notices with it; a new one, while the alarm rings, is shown the
// notice again, unless this ringing's notice was closed there.
void DesktopNotice::serverChanged(const QString& server) {
  if (shown_.server != server) shown_ = {};
  if (due()) show();
}

// Ringing, with none shown by the server there is now, and none closed there this ringing.
bool DesktopNotice::due() const {
  return wanted_ && !closedByServer_ && shown_.id == 0;
}

// Where a notice goes now: to the server; while none serves the name, to the name, for
// which the bus may start a server.
QString DesktopNotice::destination() const {
  return server_.owner().isEmpty() ? kService : server_.owner();
}

// Shows the notice, or replaces the one shown with what it should say now.
void DesktopNotice::show() {
  if (!bus_.isConnected() || !server_.known()) return;
  const QString server = server_.owner();
  const QString destination = this->destination();
  // One Notify at a time to a server; one to the name may reach any.
  if (std::any_of(notifying_.begin(), notifying_.end(), [&](const Notifying& n) {
        return n.destination == destination || n.destination == kService;
      }))
    return;
  const uint replaces = shown_.server == server ? shown_.id : 0;
  QDBusMessage call =
      QDBusMessage::createMethodCall(destination, kPath, kService, QStringLiteral("Notify"));
  const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(kCriticalUrgency)},
                          {QStringLiteral("desktop-entry"), QStringLiteral(ZELMO_APP_ID)}};
  call << QStringLiteral("Zelmo") << replaces << QStringLiteral("zelmo")
       << QStringLiteral("Будильник") << body() << QStringList{kStopAction, QStringLiteral("Стоп")}
       << hints << kNeverExpires;
  const bool silent = silent_;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kNoDeadline), &calls_);
  notifying_.push_back({watcher, destination});
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                   [this, destination, silent](QDBusPendingCallWatcher* w) {
                     w->deleteLater();
                     notifying_.removeIf([w](const Notifying& n) { return n.watcher == w; });
                     notified(*w, destination, silent);
                   });
}

// silent: whether the notice answered said that no device sounds.
void DesktopNotice::notified(QDBusPendingCallWatcher& watcher, const QString& destination,
                             bool silent) {
  const QDBusPendingReply<uint> reply = watcher;
  const QString server = watcher.reply().service();
  // No notification server: no notice, and nothing to say. A server gone or replaced
  // meanwhile: the notice goes where it goes now, if that is elsewhere.
  if (reply.isError() || server.isEmpty() || server != server_.owner()) {
    if (due() && destination != this->destination()) show();
    return;
  }
  const Shown answered{server, reply.value()};
  // Answered after "СТОП": taken back at once.
  if (!wanted_) return closeAt(answered);
  shown_ = answered;
  if (silent != silent_) show();
}

void DesktopNotice::close() {
  closeAt(std::exchange(shown_, {}));
}

// Only the server that issued the id is asked, and only while it owns the name: to another,
// the id is somebody else's notice or none.
void DesktopNotice::closeAt(const Shown& shown) {
  if (shown.id == 0 || !bus_.isConnected() || shown.server != server_.owner()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(shown.server, kPath, kService,
                                                     QStringLiteral("CloseNotification"));
  call << shown.id;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCloseTimeoutMs), &calls_);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                   [](QDBusPendingCallWatcher* w) { w->deleteLater(); });
}

// At the end, with no event loop to hand the answers over: a Notify answered within the
// bound has its answer handed over here, and its notice is taken back; then every call
// still due is waited for (each has its timeout), but for a Notify never answered.
void DesktopNotice::finishCalls() {
  const QDeadlineTimer deadline(kLastAnswerMs);
  for (const Notifying& notifying : QList(notifying_)) {
    QDBusPendingCallWatcher& watcher = *notifying.watcher;
    while (!watcher.isFinished() && !deadline.hasExpired()) QThread::msleep(10);
    if (watcher.isFinished()) watcher.waitForFinished();
  }
  for (QDBusPendingCallWatcher* watcher :
       calls_.findChildren<QDBusPendingCallWatcher*>(Qt::FindDirectChildrenOnly)) {
    const bool unanswered = std::any_of(notifying_.begin(), notifying_.end(),
                                        [&](const Notifying& n) { return n.watcher == watcher; });
    if (!unanswered) watcher->waitForFinished();
  }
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
  return [link = players_.link(), notice = this] {
    link->handOver([notice] { notice->soundMissing(); });
  };
}

void DesktopNotice::soundMissing() {
  if (silent_ || !wanted_) return;
  silent_ = true;
  if (shown_.id != 0) show();
}

// The ids shown_ holds are always the owner's: a change of owner forgets them.
void DesktopNotice::actionInvoked(uint id, const QString& action, const QDBusMessage& message) {
  if (!server_.sent(message)) return;
  if (id != 0 && id == shown_.id && action == kStopAction && onStop_) onStop_();
}

// Dismissed by the user, or closed by the server: it stays away until the next ringing.
void DesktopNotice::notificationClosed(uint id, uint, const QDBusMessage& message) {
  if (!server_.sent(message) || id == 0 || id != shown_.id) return;
  shown_ = {};
  closedByServer_ = true;
}

}  // namespace zelmo::qt
