#pragma once
// A session bus of the test's own, for the tests that talk to stand-ins of desktop services.

#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zelmo::qt::testing {

// A bus of the test's own, from a configuration that activates no service by itself;
// listening in a fresh folder of /tmp, or at the socket given.
class PrivateBus {
 public:
  explicit PrivateBus(const QString& socket = {}) {
    const QString listen = socket.isEmpty() ? QStringLiteral("unix:tmpdir=/tmp")
                                            : QStringLiteral("unix:path=") + socket;
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    file.open(QIODevice::WriteOnly);
    file.write("<busconfig><type>session</type><listen>" + listen.toUtf8() +
               "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
               "</policy></busconfig>");
    file.close();
    daemon_.setStandardErrorFile(QProcess::nullDevice());
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                   QStringLiteral("--print-address")});
    if (daemon_.waitForReadyRead(10000)) address = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    resume();
    daemon_.kill();
    daemon_.waitForFinished();
  }

  // A bus daemon stopped as a debugger or a frozen session stops it: it takes connections
  // and answers none.
  void pause() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }
  void resume() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT); }

  QString address;  // empty when the bus did not start

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
};

}  // namespace zelmo::qt::testing
