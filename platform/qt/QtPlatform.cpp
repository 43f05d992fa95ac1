#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QScreen>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/posix/PosixFiles.h"
#include "platform/posix/SessionBusProbe.h"
#include "platform/qt/AccessibleName.h"
#include "platform/qt/BusThreads.h"
#include "platform/qt/DesktopNotice.h"
#include "platform/qt/DisplayConnection.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtTimers.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/SystemdWakeAlarm.h"
#include "platform/qt/ToolkitTranslation.h"
#include "platform/qt/WidgetControl.h"
#include "platform/tones/SystemToneDevice.h"

namespace zelmo::qt {

namespace {

// A healthy bus answers within milliseconds; the window must not wait much longer than that.
constexpr int kBusAnswerDeadlineMs = 500;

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
  // Before the toolkit starts: its accessibility bridge, its theme and the wake-up alarm all
  // connect to the session bus, and a bus that never answers would hold them, and with them
  // the window, for ever. A type of the parts: one of this file alone would leave them
  // without linkage in a build that compiles several files as one.
  struct MuteBusCheck {
    MuteBusCheck() { posix::keepOffAMuteSessionBus(kBusAnswerDeadlineMs); }
  };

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

  MuteBusCheck busCheck;
  DisplayConnection connection;
  std::string programName;
  std::string platformOption = "-platform";
  std::string platformName = connection.platform();
  std::vector<char*> arguments;
  int argumentCount;
  // Before the application, whose accessibility bridge may ask for its name as it starts.
  struct AccessibleNaming {
    AccessibleNaming() { nameApplicationForAssistiveTechnology(); }
  } accessibleNaming;
  // Before the services, so that every service is destroyed before it.
  QApplication application;
  ToolkitTranslation toolkitTranslation;
  QtWindows windows;
  QtTimers timers;
  QtClock clock;
  posix::PosixFiles files;
  QtDesktop desktop;
  DesktopNotice ringingNotice;
  // No device sounds: one line for the run, and the notice of that ringing says it too.
  std::unique_ptr<platform::ToneDevice> tones =
      tones::makeSystemToneDevice([missing = ringingNotice.soundMissingReporter()] {
        tones::reportSilenceOnce();
        missing();
      });
  SystemdWakeAlarm wakeAlarm;
  platform::Platform bundle{windows, timers, clock,     files,
                            desktop, *tones, wakeAlarm, ringingNotice};
};

QtPlatform::QtPlatform(const char* programPath) : parts_(std::make_unique<Parts>(programPath)) {}

QtPlatform::~QtPlatform() = default;

platform::Platform& QtPlatform::platform() {
  return parts_->bundle;
}

int QtPlatform::end(int status) {
  // Past the bound of a bus that is asked whether it answers, and a moment more.
  constexpr int kLastBusThreadMs = 2500;
  if (BusThread::noneWithin(kLastBusThreadMs)) return status;
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace zelmo::qt
