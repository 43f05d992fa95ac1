#include "platform/posix/XdgPlaces.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/posix/PathText.h"
#include "platform/posix/XdgBaseDirectories.h"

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

bool isDirectory(const std::string& nativePath) {
  struct stat status {};
  return ::stat(nativePath.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool exists(const std::string& nativePath) {
  struct stat status {};
  return ::stat(nativePath.c_str(), &status) == 0;
}

// An installed copy: one in a prefix's bin/ beside the prefix's share/zelmo/ ("cmake --install"
// to ~/.local or /usr/local, or the package in /usr). It keeps its settings where the desktop
// keeps the user's, even where the user may write its folder.
bool isInstalled(const std::string& nativeProgramDirectory) {
  std::string directory = nativeProgramDirectory;
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  constexpr std::string_view kBin = "/bin";
  if (directory.size() < kBin.size() ||
      directory.compare(directory.size() - kBin.size(), kBin.size(), kBin) != 0)
    return false;
  const std::string prefix = directory.substr(0, directory.size() - kBin.size());
  return isDirectory(prefix + "/share/zelmo");
}

// Whether the user has been told that the settings are not saved: once a run is enough, and
// the first word, before or at the save, is the one that names the place.
bool toldNotSaved = false;

// Said once a run: the user would otherwise lose each choice without knowing why.
void sayUnsaveable(const std::string& nativeDirectory) {
  if (std::exchange(toldNotSaved, true)) return;
  std::fprintf(stderr, "zelmo: the settings cannot be saved: %s may not be written\n",
               nativeDirectory.c_str());
}

// Whether the settings file can be saved in the directory: a new file may be made there, or
// the file there is a link to one that may be written in place.
bool maySaveIn(const std::string& nativeDirectory, const std::string& fileName) {
  const std::string file = nativeDirectory + fileName;
  struct stat status {};
  const bool link = ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
  return mayCreateFilesIn(nativeDirectory) ||
         (link && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0);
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
  const std::string native = nativePath(programDirectory);
  if (!isInstalled(native) && mayCreateFilesIn(native)) return programDirectory;
  const std::optional<std::string> configHome = xdgConfigHome();
  if (!configHome) return programDirectory;
  const std::string directory = programFolderIn(*configHome);
  // A place that cannot be made is still the place: the save then fails.
  if (forSaving) makeDirectories(directory.substr(0, directory.size() - 1));
  return pathText(directory);
}

std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                         bool forSaving) {
  const std::string directory = settingsDirectory(programDirectory, forSaving);
  const std::string nativeDirectory = nativePath(directory);
  const std::string nativeName = nativePath(fileName);
  if (forSaving) {
    if (!maySaveIn(nativeDirectory, nativeName)) sayUnsaveable(nativeDirectory);
    return directory + fileName;
  }
  // A portable copy on a read-only medium: its own file, until one is saved in the user's place.
  const std::string besideProgram = nativePath(programDirectory);
  if (directory != programDirectory && !isInstalled(besideProgram) &&
      !exists(nativeDirectory + nativeName) && exists(besideProgram + nativeName))
    return programDirectory + fileName;
  return directory + fileName;
}

void sayNotSaved(const std::string& place, const std::string& why) {
  if (std::exchange(toldNotSaved, true)) return;
  std::fprintf(stderr, "zelmo: the settings of this run are not saved: %s: %s\n",
               nativePath(place).c_str(), why.c_str());
}

}  // namespace zelmo::posix
