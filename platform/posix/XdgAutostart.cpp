#include "platform/posix/XdgAutostart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

// The file of an entry whose name leaves nothing of its own.
constexpr std::string_view kProgramName = "zelmo";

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
  if (file.empty()) file = kProgramName;
  return file + ".desktop";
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

// The program's own directory.
std::string_view directoryOf(std::string_view program) {
  const size_t slash = program.rfind('/');
  if (slash == std::string_view::npos) return {};
  return program.substr(0, slash == 0 ? 1 : slash);
}

// The current directory as the file system names it; none where no path can name it (a
// folder deeper than PATH_MAX).
std::optional<std::string> currentDirectory() {
  char* here = ::getcwd(nullptr, 0);
  if (!here) return std::nullopt;
  std::string directory(here);
  std::free(here);
  return directory;
}

// The directory the entry starts the program in, as the file system names it: the current
// directory for ".", the program's own for an empty one, any other without its trailing
// slash. None where no absolute path names it: only such a path means the same at login.
std::optional<std::string> startDirectoryFor(std::string_view program,
                                             const std::string& startDirectory) {
  std::string directory;
  if (startDirectory == ".") {
    const std::optional<std::string> here = currentDirectory();
    if (!here) return std::nullopt;
    directory = *here;
  } else if (startDirectory.empty()) {
    directory = directoryOf(program);
  } else {
    directory = nativePath(startDirectory);
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  }
  if (directory.empty() || directory.front() != '/') return std::nullopt;
  return directory;
}

bool isPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '.' || c == '_' || c == '-';
}

// A character that GLib's launcher and systemd's autostart generator both read as itself
// inside double quotes, and both take alike in the Path key: ASCII letters, digits, the blank
// and punctuation, but for the quote, the backquote, the dollar and the backslash, which
// they unescape differently, the percent sign, which one takes literally in the program's
// name and the other as a field code or a unit's % code, and the apostrophe, which systemd's
// generator escapes in the working directory of its unit in a way the unit's reader refuses.
bool isQuotable(unsigned char c) {
  constexpr std::string_view kDiffering = "\"`$\\%'";
  return c >= ' ' && c <= '~' && kDiffering.find(static_cast<char>(c)) == std::string_view::npos;
}

// Whether the program can be named in the Exec key itself and the directory in the Path
// key. Outside these characters the launchers do not agree: systemd's generator unescapes a
// backslash once more than GLib, keeps the backslash of an escaped dollar or backquote, and
// turns a working directory that is not plain ASCII into escapes its units do not read back.
// A value's trailing blank is dropped by systemd's reader of the entry.
bool namedDirectly(std::string_view program, std::string_view directory) {
  const auto quotable = [](std::string_view text) {
    for (const char c : text)
      if (!isQuotable(static_cast<unsigned char>(c))) return false;
    return true;
  };
  return quotable(program) && quotable(directory) && directory.back() != ' ';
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

// The command of a program that cannot be named directly: a shell that reads its command
// from awk, which prints the paths byte by byte (in the C locale, where a code is one byte),
// goes into the directory and starts the program.
std::vector<std::string> shellCommand(std::string_view program, std::string_view directory) {
  std::string format = "cd ";
  std::string codes;
  appendQuotedPath(directory, format, codes);
  format += " && exec ";
  appendQuotedPath(program, format, codes);
  return {"/bin/sh", "-c", "LC_ALL=C awk 'BEGIN { printf(\"" + format + "\"" + codes + ") }' | sh"};
}

// How the entry starts the program: its Exec value and, where the launchers go there
// themselves, the directory of its Path key.
struct Start {
  std::string exec;
  std::optional<std::string> path;
};

// The start of the program file (the program's text of an absolute path) in the start
// directory; none when either cannot be named by an absolute path or written in an entry.
std::optional<Start> startOf(const std::string& programFile, const std::string& startDirectory) {
  const std::string program = nativePath(programFile);
  if (program.empty() || program.front() != '/') return std::nullopt;
  const std::optional<std::string> directory = startDirectoryFor(program, startDirectory);
  if (!directory) return std::nullopt;
  if (namedDirectly(program, *directory)) {
    const std::optional<std::string> exec = execValue({program});
    const std::optional<std::string> path = stringValue(*directory);
    if (!exec || !path) return std::nullopt;
    return Start{*exec, *path};
  }
  const std::optional<std::string> exec = execValue(shellCommand(program, *directory));
  if (!exec) return std::nullopt;
  return Start{*exec, std::nullopt};
}

// The entry's file in the user's autostart directory, none without a configuration home.
std::optional<std::string> entryFile(const std::string& name) {
  const std::optional<std::string> config = xdgConfigHome();
  if (!config) return std::nullopt;
  return *config + "/autostart/" + entryFileName(name);
}

// The entry's text: the command, the directory it starts in and the program a session
// checks for before it starts it, so that an entry whose program is gone is skipped.
std::string entryText(const std::string& programFile, const Start& start) {
  const std::string program = nativePath(programFile);
  // A program the check would name otherwise than it is (a trailing blank is dropped) is
  // not checked for.
  const bool checkable = text::isUtf8(program) && program.back() != ' ';
  const std::optional<std::string> tryExec = stringValue(checkable ? program : "");
  std::string entry = "[Desktop Entry]\nType=Application\nName=Zelmo\n";
  entry += "Exec=" + start.exec + "\n";
  if (tryExec && !tryExec->empty()) entry += "TryExec=" + *tryExec + "\n";
  if (start.path) entry += "Path=" + *start.path + "\n";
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

bool writeXdgAutostartEntry(const std::string& name, const std::string& programFile,
                            const std::string& startDirectory) {
  const std::optional<Start> start = startOf(programFile, startDirectory);
  const std::optional<std::string> file = entryFile(name);
  if (!start || !file) return false;
  if (!makeDirectories(file->substr(0, file->rfind('/')))) return false;
  return PosixFiles().replaceNative(*file, entryText(programFile, *start));
}

bool removeXdgAutostartEntry(const std::string& name) {
  // Without a configuration home no entry can have been written.
  const std::optional<std::string> file = entryFile(name);
  if (!file) return true;
  return ::unlink(file->c_str()) == 0 || errno == ENOENT || errno == ENOTDIR;
}

bool xdgAutostartEntryExists(const std::string& name, const std::string& programFile,
                             const std::string& startDirectory) {
  const std::optional<std::string> file = entryFile(name);
  const std::optional<Start> start = startOf(programFile, startDirectory);
  if (!file || !start) return false;
  const std::optional<std::string> text = PosixFiles().readWhole(pathText(*file));
  if (!text) return false;
  const std::vector<std::string> lines = mainGroupLines(*text);
  // An entry the user turned off in the desktop's settings starts nothing.
  if (keyValue(lines, "Hidden") == "true") return false;
  if (keyValue(lines, "X-GNOME-Autostart-enabled") == "false") return false;
  return keyValue(lines, "Exec") == start->exec && keyValue(lines, "Path") == start->path;
}

}  // namespace zelmo::posix
