#include "components/platform/qt/QtPlatform.h"

#include <QApplication>
#include <QScreen>
#include <clocale>
#include <string>

#include "components/platform/posix/PosixFiles.h"
#include "components/platform/qt/DisplayConnection.h"
#include "components/platform/qt/QtClock.h"
#include "components/platform/qt/QtDesktop.h"
#include "components/platform/qt/QtTimers.h"
#include "components/platform/qt/QtWindows.h"
#include "components/platform/qt/SystemdWakeAlarm.h"
#include "components/platform/qt/WidgetControl.h"
#include "components/platform/tones/SystemToneDevice.h"

namespace zelmo::qt {

namespace {

void prepareApplication() {
  // The application sets the user's locale for the C library too; the program formats
  // its numbers itself and keeps the C conventions for all that does not.
  std::setlocale(LC_NUMERIC, "C");
  // The window's class on X11 and its application id on Wayland: the launcher entry's id,
  // so that the desktop shows the window under the entry's name and icon.
  QApplication::setApplicationName(QStringLiteral(ZELMO_APP_ID));
  QApplication::setDesktopFileName(QStringLiteral(ZELMO_APP_ID));
  // The main window's close ends the loop, not the last window to close (a message box
  // shown before the main window is a window too).
  QApplication::setQuitOnLastWindowClosed(false);
  // The toolkit's own default face is one more font file to open and lay out with, for the
  // sizes taken of a control before the program gives it its font: the controls' face
  // serves as the default too.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    QApplication::setFont(toQFont(platform::Font{}, qRound(screen->logicalDotsPerInchY())));
}

}  // namespace

struct QtPlatform::Parts {
  explicit Parts(const char* programPath)
      : programName(programPath != nullptr ? programPath : "zelmo"),
        arguments{programName.data(), nullptr},
        application(argumentCount, arguments) {
    connection.connected();
    prepareApplication();
  }

  // The toolkit is handed the program's name alone: the program's command line is its own,
  // and the toolkit's options ("-platform", "-display", "-qwindowgeometry", "-title",
  // "-reverse" and the rest) mean none to it. The application keeps them, so they live
  // as long as it does.
  std::string programName;
  int argumentCount = 1;
  char* arguments[2];
  DisplayConnection connection;
  // Before the services, so that every service is destroyed before it.
  QApplication application;
  QtWindows windows;
  QtTimers timers;
  QtClock clock;
  posix::PosixFiles files;
  QtDesktop desktop;
  std::unique_ptr<platform::ToneDevice> tones = tones::makeSystemToneDevice();
  SystemdWakeAlarm wakeAlarm{SystemdWakeAlarm::userBus()};
  platform::Platform bundle{windows, timers, clock, files, desktop, *tones, wakeAlarm};
};

QtPlatform::QtPlatform(const char* programPath) : parts_(std::make_unique<Parts>(programPath)) {}

QtPlatform::~QtPlatform() = default;

platform::Platform& QtPlatform::platform() {
  return parts_->bundle;
}

}  // namespace zelmo::qt
