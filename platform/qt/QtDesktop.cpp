#include "platform/qt/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/posix/ProgramPath.h"
#include "platform/posix/XdgAutostart.h"
#include "platform/posix/XdgPlaces.h"
#include "platform/qt/QtText.h"
#include "platform/qt/StackingNote.h"

namespace zelmo::qt {

std::string QtDesktop::programPath() const {
  return posix::programPath();
}

// A native Wayland session is known at once to keep the stacking to itself.
std::string QtDesktop::stackingNote() const {
  return onNativeWayland() ? qt::stackingNote(currentDesktop()) : std::string();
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
