#include "components/platform/posix/XdgPlaces.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "components/platform/posix/PathText.h"
#include "components/platform/posix/XdgBaseDirectories.h"

namespace zelmo::posix {
namespace {

// The program's own directory beneath a base directory, however the base is written.
std::string programFolderIn(std::string base) {
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/zelmo/";
}

// Whether a new file may be made in the directory by that process: its permissions, a
// read-only file system and an immutable directory all count.
bool mayCreateFilesIn(const std::string& nativeDirectory) {
  return !nativeDirectory.empty() &&
         ::faccessat(AT_FDCWD, nativeDirectory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::vector<std::string> installedDataDirectories() {
  std::vector<std::string> directories;
  if (const std::optional<std::string> dataHome = xdgDataHome())
    directories.push_back(pathText(programFolderIn(*dataHome)));
  for (const std::string& dataDirectory : xdgDataDirs())
    directories.push_back(pathText(programFolderIn(dataDirectory)));
  return directories;
}

std::string settingsDirectory(const std::string& programDirectory, bool forSaving) {
  if (mayCreateFilesIn(nativePath(programDirectory))) return programDirectory;
  const std::optional<std::string> configHome = xdgConfigHome();
  if (!configHome) return programDirectory;
  const std::string directory = programFolderIn(*configHome);
  // A place that cannot be made is still the place: the save then fails without a word,
  // as any unwritable settings file does.
  if (forSaving) makeDirectories(directory.substr(0, directory.size() - 1));
  return pathText(directory);
}

}  // namespace zelmo::posix
