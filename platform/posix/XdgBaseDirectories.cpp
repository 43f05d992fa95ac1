/*
 * Turns environment variables into absolute base paths, and creates directories on request. The
 * single-directory lookups share one chain: the variable, then a home directory from HOME or the
 * password database, then no value. The lookups create nothing; only makeDirectories changes the
 * disk.
 */
#include "platform/posix/XdgBaseDirectories.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zelmo::posix {
namespace {

bool isAbsolute(const std::string& path) {
  return !path.empty() && path[0] == '/';
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty variables both come back as "", which isAbsolute rejects, so callers treat
  // them alike.
  return value ? value : "";
}

// $HOME, else the user's home directory from the password database.
std::optional<std::string> home() {
  if (std::string fromEnvironment = variable("HOME"); isAbsolute(fromEnvironment))
    return fromEnvironment;
  const passwd* user = ::getpwuid(::getuid());
  if (!user || !user->pw_dir || !isAbsolute(user->pw_dir)) return std::nullopt;
  return std::string(user->pw_dir);
}

std::optional<std::string> userDirectory(const char* name, const char* underHome) {
  if (std::string set = variable(name); isAbsolute(set)) return set;
  const std::optional<std::string> homeDirectory = home();
  if (!homeDirectory) return std::nullopt;
  return *homeDirectory + underHome;
}

}  // namespace

std::optional<std::string> xdgConfigHome() {
  return userDirectory("XDG_CONFIG_HOME", "/.config");
}

std::optional<std::string> xdgDataHome() {
  return userDirectory("XDG_DATA_HOME", "/.local/share");
}

std::vector<std::string> xdgDataDirs() {
  std::vector<std::string> directories;
  const std::string list = variable("XDG_DATA_DIRS");
  // "/a::b:/c" splits into "/a", "", "b" and "/c"; only "/a" and "/c" stay. An empty list still
  // makes one pass, and after the last piece begin is size + 1, which ends the loop.
  for (size_t begin = 0; begin <= list.size();) {
    size_t end = list.find(':', begin);
    if (end == std::string::npos) end = list.size();
    if (std::string directory = list.substr(begin, end - begin); isAbsolute(directory))
      directories.push_back(std::move(directory));
    begin = end + 1;
  }
  if (directories.empty()) directories = {"/usr/local/share", "/usr/share"};
  return directories;
}

bool makeDirectories(const std::string& path) {
  // Searching from 1 skips the root slash: "/a/b" makes "/a", then, at npos, the whole path.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // EEXIST also comes back for a plain file, so the last word is stat's.
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace zelmo::posix
