#include "components/platform/posix/XdgAutostart.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "components/core/AsciiCase.h"
#include "components/platform/posix/Cp1251.h"
#include "components/platform/posix/PosixFiles.h"

namespace zelmo::posix {
namespace {

// The scheme names the program file as on Windows; the Linux program beside it is this one.
constexpr std::string_view kWindowsProgram = "Zelmo.exe";
constexpr std::string_view kLinuxProgram = "zelmo";

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         equalIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

// $XDG_CONFIG_HOME when it is an absolute path (a relative one is to be ignored), else
// ~/.config.
std::optional<std::string> configHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config);
  std::string home;
  if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment) home = fromEnvironment;
  if (home.empty() || home[0] != '/') {
    const passwd* user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/') return std::nullopt;
    home = user->pw_dir;
  }
  return home + "/.config";
}

// Creates the directory and every missing one above it, private to the user as the base
// directory rules ask.
bool makeDirectories(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A desktop file name from the entry's name: its ".exe" dropped, letters and digits in lower
// case, anything else a hyphen.
std::string entryFileName(std::string_view name) {
  if (endsWithIgnoringCase(name, ".exe")) name.remove_suffix(4);
  std::string file;
  for (char c : name) {
    const char lower = lowerAscii(c);
    const bool kept = (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '_';
    file += kept ? lower : '-';
  }
  if (file.empty()) file = kLinuxProgram;
  return file + ".desktop";
}

// The Linux program file named by the scheme's program file, as UTF-8.
std::string linuxProgramFile(std::string_view programFile) {
  if (endsWithIgnoringCase(programFile, kWindowsProgram)) {
    const std::string_view directory =
        programFile.substr(0, programFile.size() - kWindowsProgram.size());
    if (directory.empty() || directory.back() == '/' || directory.back() == '\\')
      return cp1251ToUtf8(directory) + std::string(kLinuxProgram);
  }
  return cp1251ToUtf8(programFile);
}

// The program as the one argument of an Exec key: quoted when it holds a reserved character,
// with ", `, $ and \ escaped inside the quotes, and % doubled; then escaped once more as a
// string value (\\, \n, \t, \r). Nothing when the path holds a character a string value
// cannot carry.
std::optional<std::string> execValue(std::string_view program) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  const bool quoted = program.empty() || program.find_first_of(kReserved) != std::string::npos ||
                      program.find('\r') != std::string::npos;
  std::string argument = quoted ? "\"" : "";
  for (char c : program) {
    if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
    argument += c;
    if (c == '%') argument += '%';
  }
  if (quoted) argument += '"';

  std::string value;
  for (char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      value += "\\\\";
    } else if (c == '\n') {
      value += "\\n";
    } else if (c == '\t') {
      value += "\\t";
    } else if (c == '\r') {
      value += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      return std::nullopt;
    } else {
      value += c;
    }
  }
  return value;
}

}  // namespace

bool writeXdgAutostartEntry(const std::string& name, const std::string& programFile) {
  const std::optional<std::string> exec = execValue(linuxProgramFile(programFile));
  const std::optional<std::string> config = configHome();
  if (!exec || !config) return false;
  const std::string directory = *config + "/autostart";
  if (!makeDirectories(directory)) return false;
  std::string entry = "[Desktop Entry]\nType=Application\nName=Zelmo\n";
  entry += "Exec=" + *exec + "\n";
  entry += "Icon=zelmo\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  return PosixFiles().replaceNative(directory + "/" + entryFileName(name), entry);
}

}  // namespace zelmo::posix
