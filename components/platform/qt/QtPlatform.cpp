#include "components/platform/qt/QtPlatform.h"

#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "components/platform/posix/PosixFiles.h"
#include "components/platform/qt/DisplayConnection.h"
#include "components/platform/qt/QtClock.h"
#include "components/platform/qt/QtDesktop.h"
#include "components/platform/qt/QtTimers.h"
#include "components/platform/qt/QtWindows.h"
#include "components/platform/qt/SystemdWakeAlarm.h"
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
}

}  // namespace

struct QtPlatform::Parts {
  explicit Parts(const char* programPath)
      : programName(programPath != nullptr ? programPath : "zelmo"),
        arguments(toolkitArguments()),
        argumentCount(static_cast<int>(arguments.size()) - 1),
        application(argumentCount, arguments.data()) {
    connection.connected();
    prepareApplication();
  }

  // The toolkit is handed the program's name and the window system chosen for it alone: the
  // program's command line is its own, and the toolkit's options ("-platform", "-display",
  // "-qwindowgeometry", "-title", "-reverse" and the rest) mean none to it. The application
  // keeps them, so they live as long as it does.
  std::vector<char*> toolkitArguments() {
    std::vector<char*> list{programName.data()};
    if (!platformName.empty()) {
      list.push_back(platformOption.data());
      list.push_back(platformName.data());
    }
    list.push_back(nullptr);
    return list;
  }

  DisplayConnection connection;
  std::string programName;
  std::string platformOption = "-platform";
  std::string platformName = connection.platform();
  std::vector<char*> arguments;
  int argumentCount;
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
