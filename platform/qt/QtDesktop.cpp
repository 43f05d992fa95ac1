#include "platform/qt/QtDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "platform/posix/PathText.h"
#include "platform/posix/ProgramPath.h"
#include "platform/posix/XdgAutostart.h"
#include "platform/posix/XdgPlaces.h"
#include "platform/qt/QtText.h"
#include "platform/qt/X11Stacking.h"

namespace zelmo::qt {

namespace {

// Where the window manager cannot be asked directly: Qt's stay-on-top flag. Changing it
// hides a shown window, which is then shown again at the same place.
void setStaysOnTopFlag(QWidget& window, bool topmost) {
  if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return;
  const bool shown = window.isVisible();
  const QPoint place = window.pos();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  if (!shown) return;
  window.move(place);
  window.show();
}

// A Wayland compositor decides itself where windows go and which stay above: its protocol
// has no request for either.
bool onNativeWayland() {
  return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// The top-level widget behind a handle the main window gave out: the widget's own id, or the
// id of the window the toolkit shows for it now.
QWidget* topLevelOf(WId handle) {
  if (handle == 0) return nullptr;
  if (QWidget* widget = QWidget::find(handle); widget && widget->isWindow()) return widget;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() && widget->windowHandle()->handle() &&
        widget->windowHandle()->winId() == handle)
      return widget;
  }
  return nullptr;
}

}  // namespace

std::string QtDesktop::programPath() const {
  return posix::programPath();
}

void QtDesktop::setTopmost(int64_t windowHandle, bool topmost) {
  QWidget* window = topLevelOf(static_cast<WId>(windowHandle));
  if (!window) return;
  if (onNativeWayland()) {
    // The flag would only hide and show the window again. Said once per run, when it is
    // first asked for; the on-top box carries the same note.
    if (topmost && !toldStackingLimit_) {
      toldStackingLimit_ = true;
      std::fputs(
          "zelmo: this Wayland desktop does not let a program keep its window on top "
          "or choose its place; use the window menu's \"Always on Top\" (\"Keep Above "
          "Others\")\n",
          stderr);
    }
    return;
  }
  // A window shown is asked for by the X window it has at this moment; one not yet shown
  // takes the state with it when it is mapped.
  QWindow* shown = window->isVisible() ? window->windowHandle() : nullptr;
  if (shown && askWindowManagerAbove(*shown, topmost)) return;
  setStaysOnTopFlag(*window, topmost);
}

std::string QtDesktop::stackingNote() const {
  if (!onNativeWayland()) return {};
  return "Этот рабочий стол (Wayland) не даёт программе держать своё окно поверх всех окон и "
         "выбирать его место. Включите это в меню окна: «Поверх других окон» («Always on Top») "
         "или «Поддерживать поверх других» («Keep Above Others»).";
}

void QtDesktop::open(const std::string& target) {
  // Hands the target to the desktop's opener and returns without waiting for it.
  QDesktopServices::openUrl(QUrl::fromUserInput(toQString(target)));
}

// The session starts the program file that runs now.
bool QtDesktop::writeRunEntry(const std::string& name, const std::string& startDirectory) {
  return posix::writeXdgAutostartEntry(name, posix::programPath(), startDirectory);
}

bool QtDesktop::removeRunEntry(const std::string& name) {
  return posix::removeXdgAutostartEntry(name);
}

bool QtDesktop::runEntryExists(const std::string& name, const std::string& startDirectory) const {
  return posix::xdgAutostartEntryExists(name, posix::programPath(), startDirectory);
}

void QtDesktop::sayLine(const std::string& line) {
  std::fprintf(stderr, "%s\n", posix::nativePath(line).c_str());
}

std::vector<std::string> QtDesktop::sharedDataDirectories() const {
  return posix::installedDataDirectories();
}

std::string QtDesktop::settingsDirectory(const std::string& programDirectory, bool forSaving) {
  return posix::settingsDirectory(programDirectory, forSaving);
}

std::string QtDesktop::settingsFile(const std::string& programDirectory,
                                    const std::string& fileName, bool forSaving) {
  return posix::settingsFile(programDirectory, fileName, forSaving);
}

void QtDesktop::sayNotSaved(const std::string& place, const std::string& why) {
  posix::sayNotSaved(place, why);
}

}  // namespace zelmo::qt
