#include "platform/posix/XdgAutostart.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AsciiCase.h"
#include "platform/posix/PathText.h"
#include "platform/posix/PosixFiles.h"
#include "platform/posix/XdgBaseDirectories.h"
#include "text/FileText.h"

namespace zelmo::posix {
namespace {

// The portable code names the program file as on Windows; the Linux program beside it is that one.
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

// The Linux program file named by the portable code's program file, as UTF-8.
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
  for (const std::string& word : words) {
    if (!arguments.empty()) arguments += ' ';
    arguments += execArgument(word);
  }
  return stringValue(arguments);
}

// The directory the program is started in, so that it finds what lies beside it as it
// does when started from there by hand.
std::string_view startDirectoryOf(std::string_view program) {
  const size_t slash = program.rfind('/');
  if (slash == std::string_view::npos) return {};
  return program.substr(0, slash == 0 ? 1 : slash);
}

bool isPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '.' || c == '_' || c == '-';
}

// Whether the program can be named in the Exec key itself and its directory in the Path
// key. The launchers that read an entry agree on plain paths only: systemd's autostart
// generator unescapes a backslash once more than GLib, takes a percent sign in the program's
// name literally, keeps the backslash of an escaped dollar or backquote, and turns a working
// directory that is not plain ASCII into escapes its units do not read back.
bool namedDirectly(std::string_view program) {
  for (const char c : program)
    if (!isPlain(static_cast<unsigned char>(c))) return false;
  return true;
}

// A path in single quotes for the shell, as an awk format and the character codes it
// prints: every byte but the plainest is printed by its code, so that the command written
// holds no backslash, dollar, backquote or percent sign of its own, and no byte that is not
// ASCII.
void appendQuotedPath(std::string_view path, std::string& format, std::string& codes) {
  constexpr int kQuote = 39;
  constexpr int kDoubleQuote = 34;
  auto code = [&](int c) {
    format += "%c";
    codes += ", " + std::to_string(c);
  };
  code(kQuote);
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (isPlain(byte)) {
      format += c;
    } else if (byte == kQuote) {
      // Out of the quotes, a quote in double quotes, and into them again.
      for (int part : {kQuote, kDoubleQuote, kQuote, kDoubleQuote, kQuote}) code(part);
    } else {
      code(byte);
    }
  }
  code(kQuote);
}

// The words of the command that starts the program: the program itself where it is plain.
// Another program is started by a shell that reads its command from awk, which prints the
// paths byte by byte (in the C locale, where a code is one byte): the shell goes into the
// program's directory and starts it.
std::vector<std::string> startCommand(const std::string& program) {
  if (namedDirectly(program)) return {program};
  std::string format = "cd ";
  std::string codes;
  appendQuotedPath(startDirectoryOf(program), format, codes);
  format += " && exec ";
  appendQuotedPath(program, format, codes);
  return {"/bin/sh", "-c", "LC_ALL=C awk 'BEGIN { printf(\"" + format + "\"" + codes + ") }' | sh"};
}

// The entry's file in the user's autostart directory, none without a configuration home.
std::optional<std::string> entryFile(const std::string& name) {
  const std::optional<std::string> config = xdgConfigHome();
  if (!config) return std::nullopt;
  return *config + "/autostart/" + entryFileName(name);
}

// The Exec value of the entry that starts the program file.
std::optional<std::string> execOf(const std::string& programFile) {
  return execValue(startCommand(linuxProgramFile(programFile)));
}

// The entry's text: the command, the directory it starts in and the program a session
// checks for before it starts it, so that an entry whose program is gone is skipped.
std::optional<std::string> entryText(const std::string& programFile) {
  const std::string program = linuxProgramFile(programFile);
  const std::optional<std::string> exec = execOf(programFile);
  // A directory the launchers cannot read alike is not named; the command goes into it.
  const std::optional<std::string> path =
      stringValue(namedDirectly(program) ? startDirectoryOf(program) : "");
  const std::optional<std::string> tryExec = stringValue(text::isUtf8(program) ? program : "");
  if (!exec || !path || !tryExec) return std::nullopt;
  std::string entry = "[Desktop Entry]\nType=Application\nName=Zelmo\n";
  entry += "Exec=" + *exec + "\n";
  if (!tryExec->empty()) entry += "TryExec=" + *tryExec + "\n";
  if (!path->empty()) entry += "Path=" + *path + "\n";
  entry += "Icon=zelmo\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  return entry;
}

// The "key=value" lines of the entry's main group, as written.
std::vector<std::string> mainGroupLines(std::string_view text) {
  std::vector<std::string> lines;
  bool inMainGroup = false;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '[') {
      inMainGroup = line == "[Desktop Entry]";
    } else if (inMainGroup && line.find('=') != std::string_view::npos) {
      lines.emplace_back(line);
    }
  }
  return lines;
}

// The value of a key of the main group, with the blanks around the "=" dropped.
std::optional<std::string> keyValue(const std::vector<std::string>& lines, std::string_view key) {
  for (const std::string& line : lines) {
    const size_t equals = line.find('=');
    std::string_view name = std::string_view(line).substr(0, equals);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name != key) continue;
    std::string_view value = std::string_view(line).substr(equals + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    return std::string(value);
  }
  return std::nullopt;
}

}  // namespace

bool writeXdgAutostartEntry(const std::string& name, const std::string& programFile) {
  const std::optional<std::string> entry = entryText(programFile);
  const std::optional<std::string> file = entryFile(name);
  if (!entry || !file) return false;
  if (!makeDirectories(file->substr(0, file->rfind('/')))) return false;
  return PosixFiles().replaceNative(*file, *entry);
}

bool removeXdgAutostartEntry(const std::string& name) {
  // Without a configuration home no entry can have been written.
  const std::optional<std::string> file = entryFile(name);
  if (!file) return true;
  return ::unlink(file->c_str()) == 0 || errno == ENOENT || errno == ENOTDIR;
}

bool xdgAutostartEntryExists(const std::string& name, const std::string& programFile) {
  const std::optional<std::string> file = entryFile(name);
  const std::optional<std::string> exec = execOf(programFile);
  if (!file || !exec) return false;
  const std::optional<std::string> text = PosixFiles().readWhole(pathText(*file));
  if (!text) return false;
  const std::vector<std::string> lines = mainGroupLines(*text);
  // An entry the user turned off in the desktop's settings starts nothing.
  if (keyValue(lines, "Hidden") == "true") return false;
  if (keyValue(lines, "X-GNOME-Autostart-enabled") == "false") return false;
  return keyValue(lines, "Exec") == exec;
}

}  // namespace zelmo::posix
