#include "components/platform/posix/XdgAutostart.h"

#include <optional>
#include <string_view>
#include <vector>

#include "components/core/AsciiCase.h"
#include "components/platform/posix/Cp1251.h"
#include "components/platform/posix/PathText.h"
#include "components/platform/posix/PosixFiles.h"
#include "components/platform/posix/XdgBaseDirectories.h"

namespace zelmo::posix {
namespace {

// The scheme names the program file as on Windows; the Linux program beside it is that one.
constexpr std::string_view kWindowsProgram = "Zelmo.exe";
constexpr std::string_view kLinuxProgram = "zelmo";

bool endsWithCaseIgnored(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         equalIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

// A desktop file name from the entry's name: its ".exe" dropped, letters and digits in lower
// case, any other character a hyphen.
std::string entryFileName(std::string_view name) {
  if (endsWithCaseIgnored(name, ".exe")) name.remove_suffix(4);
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
  if (endsWithCaseIgnored(programFile, kWindowsProgram)) {
    const std::string_view directory =
        programFile.substr(0, programFile.size() - kWindowsProgram.size());
    if (directory.empty() || directory.back() == '/' || directory.back() == '\\')
      return nativePath(directory) + std::string(kLinuxProgram);
  }
  return nativePath(programFile);
}

// A text as a string value of a desktop entry: \\, \n, \t and \r escaped. None when
// the text holds a character a string value cannot carry.
std::optional<std::string> stringValue(std::string_view text) {
  std::string value;
  for (char c : text) {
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

// One word of an Exec key: quoted when it holds a reserved character, with the quote, the
// backquote, the dollar and the backslash escaped inside the quotes, and % doubled.
std::string execArgument(std::string_view word) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  const bool quoted = word.empty() || word.find_first_of(kReserved) != std::string::npos ||
                      word.find('\r') != std::string::npos;
  std::string argument = quoted ? "\"" : "";
  for (char c : word) {
    if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
    argument += c;
    if (c == '%') argument += '%';
  }
  if (quoted) argument += '"';
  return argument;
}

// The command as the value of the Exec key: its words, then escaped once more as a string
// value.
std::optional<std::string> execValue(const std::vector<std::string>& words) {
  std::string arguments;
  for (const std::string& word : words)
    arguments += (arguments.empty() ? "" : " ") + execArgument(word);
  return stringValue(arguments);
}

// The directory the program is started in, so that it finds what lies beside it as it
// does when started from there by hand.
std::string_view startDirectoryOf(std::string_view program) {
  const size_t slash = program.rfind('/');
  if (slash == std::string_view::npos) return {};
  return program.substr(0, slash == 0 ? 1 : slash);
}

bool isPlainInPrintf(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '.' || c == '_' || c == '-';
}

// A path as a printf format that prints it: every byte but the plainest in an octal escape,
// so that the shell sees ASCII alone.
std::string printfFormat(std::string_view path) {
  std::string format;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (isPlainInPrintf(byte)) {
      format += c;
      continue;
    }
    format += '\\';
    for (int shift = 6; shift >= 0; shift -= 3)
      format += static_cast<char>('0' + ((byte >> shift) & 7));
  }
  return format;
}

// The words of the command that starts the program: the program itself. A desktop entry is
// UTF-8 text and holds no path that is not; such a program is started by the shell, which
// goes into its directory and starts it from paths spelled out in printf escapes.
std::vector<std::string> startCommand(const std::string& program) {
  if (isUtf8(program)) return {program};
  return {"/bin/sh", "-c",
          "cd \"$(printf '" + printfFormat(startDirectoryOf(program)) +
              "')\" && exec \"$(printf '" + printfFormat(program) + "')\""};
}

}  // namespace

bool writeXdgAutostartEntry(const std::string& name, const std::string& programFile) {
  const std::string program = linuxProgramFile(programFile);
  const std::optional<std::string> exec = execValue(startCommand(program));
  // A directory that is no UTF-8 cannot be named here; the command goes into it itself.
  const std::optional<std::string> path =
      stringValue(isUtf8(program) ? startDirectoryOf(program) : std::string_view());
  const std::optional<std::string> config = xdgConfigHome();
  if (!exec || !path || !config) return false;
  const std::string directory = *config + "/autostart";
  if (!makeDirectories(directory)) return false;
  std::string entry = "[Desktop Entry]\nType=Application\nName=Zelmo\n";
  entry += "Exec=" + *exec + "\n";
  if (!path->empty()) entry += "Path=" + *path + "\n";
  entry += "Icon=zelmo\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  return PosixFiles().replaceNative(directory + "/" + entryFileName(name), entry);
}

}  // namespace zelmo::posix
