#include "components/platform/qt/QtPlatform.h"

#include <QApplication>
#include <clocale>

#include "components/platform/posix/PosixFiles.h"
#include "components/platform/qt/QtClock.h"
#include "components/platform/qt/QtDesktop.h"
#include "components/platform/qt/QtTimers.h"
#include "components/platform/qt/QtWindows.h"
#include "components/platform/tones/SystemToneDevice.h"

namespace zelmo::qt {

namespace {

void prepareApplication() {
  // The application sets the user's locale for the C library too; the program formats
  // its numbers itself and keeps the C conventions for anything that does not.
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
  Parts(int& argc, char** argv) : application(argc, argv) { prepareApplication(); }

  // First, so that every service is destroyed before it.
  QApplication application;
  QtWindows windows;
  QtTimers timers;
  QtClock clock;
  posix::PosixFiles files;
  QtDesktop desktop;
  std::unique_ptr<platform::ToneDevice> tones = tones::makeSystemToneDevice();
  platform::Platform bundle{windows, timers, clock, files, desktop, *tones};
};

QtPlatform::QtPlatform(int& argc, char** argv) : parts_(std::make_unique<Parts>(argc, argv)) {}

QtPlatform::~QtPlatform() = default;

platform::Platform& QtPlatform::platform() {
  return parts_->bundle;
}

}  // namespace zelmo::qt
