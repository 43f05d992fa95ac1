#include "platform/qt/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/posix/PathText.h"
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
