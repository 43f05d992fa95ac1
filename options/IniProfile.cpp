#include "options/IniProfile.h"

#include <array>

#include "core/Cp1251Case.h"

namespace zelmo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A table rather than six comparisons: runs of millions of blank lines are passed byte by
// byte.
constexpr auto kBlanks = [] {
  std::array<bool, 256> blanks{};
  for (unsigned char c : {' ', '\t', '\r', '\n', '\v', '\f'}) blanks[c] = true;
  return blanks;
}();

bool isBlank(char c) {
  return kBlanks[static_cast<unsigned char>(c)];
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A value enclosed in a pair of the same quotes is read without them.
std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// What one line can hold: the text up to its first line break or zero byte.
std::string_view oneLine(std::string_view text) {
  return text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
}

}  // namespace

std::optional<IniProfile::Line> IniProfile::lineAt(size_t from) const {
  // Lines of blanks alone say none: they are passed in one run over their bytes.
  size_t begin = from;
  size_t at = from;
  for (; at < text_.size() && isBlank(text_[at]); ++at)
    if (text_[at] == '\n') begin = at + 1;
  if (at >= text_.size()) return std::nullopt;
  const size_t lineFeed = text_.find('\n', begin);
  Line line{begin, text_.size(), text_.size()};
  if (lineFeed != std::string::npos) {
    line.end = lineFeed;
    line.next = lineFeed + 1;
  }
  if (line.end > begin && text_[line.end - 1] == '\r') --line.end;
  return line;
}

IniProfile::Meaning IniProfile::meaning(const Line& line) const {
  const std::string_view content =
      trimmed(std::string_view(text_).substr(line.begin, line.end - line.begin));
  Meaning m;
  if (content.empty()) return m;
  const size_t closing = content.rfind(']');
  if (content.front() == '[' && closing != std::string_view::npos) {
    m.type = Meaning::Type::Section;
    m.name = trimmed(content.substr(1, closing - 1));
    return m;
  }
  // A "[" line without "]" is no header: it is read as an entry, like any other line.
  m.type = Meaning::Type::Key;
  const size_t equals = content.find('=');
  m.name = trimmed(content.substr(0, equals));
  if (equals != std::string_view::npos) {
    m.hasValue = true;
    m.value = trimmed(content.substr(equals + 1));
  }
  return m;
}

bool IniProfile::sameName(std::string_view inFile, std::string_view name) const {
  if (encoding_ == text::FileEncoding::Cp1251) return equalIgnoringCp1251Case(inFile, name);
  // A name with a character the program's texts cannot hold is none of its names.
  const std::optional<std::string> converted = text::utf8ToCp1251Exactly(inFile);
  return converted && equalIgnoringCp1251Case(*converted, name);
}

std::string IniProfile::inFile(std::string_view programText) const {
  return text::cp1251ToFile(programText, encoding_);
}

std::optional<IniProfile::Line> IniProfile::findSection(std::string_view section) const {
  for (std::optional<Line> line = lineAt(bodyStart_); line; line = lineAt(line->next)) {
    const Meaning m = meaning(*line);
    if (m.type == Meaning::Type::Section && sameName(m.name, section)) return line;
  }
  return std::nullopt;
}

std::optional<std::string> IniProfile::read(std::string_view section, std::string_view key) const {
  const std::optional<Line> header = findSection(section);
  if (!header) return std::nullopt;
  for (std::optional<Line> line = lineAt(header->next); line; line = lineAt(line->next)) {
    const Meaning m = meaning(*line);
    if (m.type == Meaning::Type::Section) break;
    if (m.type != Meaning::Type::Key || !sameName(m.name, key)) continue;
    if (!m.hasValue) return std::nullopt;
    return text::fileToCp1251(unquoted(m.value), encoding_);
  }
  return std::nullopt;
}

void IniProfile::write(std::string_view section, std::string_view key, std::string_view value) {
  const std::string fileValue = inFile(oneLine(value));
  const std::string entry = inFile(oneLine(key)) + "=" + fileValue;
  const std::optional<Line> header = findSection(section);
  if (!header) {
    appendSection(section, entry);
    return;
  }
  Line lastEntry = *header;
  for (std::optional<Line> line = lineAt(header->next); line; line = lineAt(line->next)) {
    const Meaning m = meaning(*line);
    if (m.type == Meaning::Type::Section) break;
    if (m.type == Meaning::Type::Blank) continue;
    lastEntry = *line;
    if (!sameName(m.name, oneLine(key))) continue;
    // A line that already says that value is left as it was written; otherwise the key
    // keeps its spelling and gets the new value.
    if (m.hasValue && unquoted(m.value) == fileValue) return;
    text_.replace(line->begin, line->end - line->begin, std::string(m.name) + "=" + fileValue);
    return;
  }
  insertAfter(lastEntry, entry);
}

void IniProfile::appendSection(std::string_view section, const std::string& entry) {
  if (text_.size() > bodyStart_ && text_.back() != '\n')
    text_ += text_.back() == '\r' ? "\n" : kLineEnd;
  text_ += "[";
  text_ += inFile(oneLine(section));
  text_ += "]";
  text_ += kLineEnd;
  text_ += entry;
  text_ += kLineEnd;
}

void IniProfile::insertAfter(const Line& line, const std::string& entry) {
  const bool ended = line.next > line.begin && text_[line.next - 1] == '\n';
  if (ended) {
    text_.insert(line.next, entry + std::string(kLineEnd));
    return;
  }
  // The last line of the text, without its line end: it gets one first.
  text_.replace(line.end, line.next - line.end,
                std::string(kLineEnd) + entry + std::string(kLineEnd));
}

}  // namespace zelmo
