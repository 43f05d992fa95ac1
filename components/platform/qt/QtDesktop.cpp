#include "components/platform/qt/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "components/platform/posix/ProgramPath.h"
#include "components/platform/posix/XdgAutostart.h"
#include "components/platform/posix/XdgPlaces.h"
#include "components/platform/qt/QtText.h"
#include "components/platform/qt/X11Stacking.h"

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

}  // namespace

std::string QtDesktop::programPath() const {
  return posix::programPath();
}

void QtDesktop::setTopmost(int64_t windowHandle, bool topmost) {
  QWidget* window = QWidget::find(static_cast<WId>(windowHandle));
  if (!window || !window->isWindow()) return;
  // A window not yet shown takes the state with it when it is mapped.
  if (window->isVisible() && askWindowManagerAbove(window->winId(), topmost)) return;
  setStaysOnTopFlag(*window, topmost);
}

void QtDesktop::open(const std::string& target) {
  // Hands the target to the desktop's opener and returns without waiting for it.
  QDesktopServices::openUrl(QUrl::fromUserInput(toQString(target)));
}

bool QtDesktop::writeRunEntry(const std::string& name, const std::string& programFile) {
  return posix::writeXdgAutostartEntry(name, programFile);
}

bool QtDesktop::removeRunEntry(const std::string& name) {
  return posix::removeXdgAutostartEntry(name);
}

bool QtDesktop::runEntryExists(const std::string& name, const std::string& programFile) const {
  return posix::xdgAutostartEntryExists(name, programFile);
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

}  // namespace zelmo::qt
