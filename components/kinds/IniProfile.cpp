/*
 * Reads and edits settings held as one INI text, text_. Each call splits the text into line
 * offsets and interprets lines as it needs them, so there is no parsed copy to keep in step.
 * Writing changes only the affected line or adds new ones, leaving other lines, their order and
 * their spacing alone. Section and key names match without regard to ASCII case.
 */
#include "components/kinds/IniProfile.h"

#include "components/core/AsciiCase.h"

namespace zelmo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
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
  // The explicit length 3 is needed to include the zero byte, at which a plain literal would end.
  // Without a match, the whole text is kept.
  return text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
}

}  // namespace

// Gives offsets rather than copies: end excludes the line break and next is where the following
// line begins. "a=1\r\nb" yields {0, 3, 5} and {5, 6, 6}. The offsets are stale once text_
// changes.
std::vector<IniProfile::Line> IniProfile::lines() const {
  std::vector<Line> result;
  size_t begin = 0;
  while (begin < text_.size()) {
    size_t lineFeed = text_.find('\n', begin);
    size_t end = lineFeed == std::string::npos ? text_.size() : lineFeed;
    size_t next = lineFeed == std::string::npos ? text_.size() : lineFeed + 1;
    if (end > begin && text_[end - 1] == '\r') --end;
    result.push_back({begin, end, next});
    begin = next;
  }
  return result;
}

IniProfile::Meaning IniProfile::meaning(const Line& line) const {
  const std::string_view content =
      trimmed(std::string_view(text_).substr(line.begin, line.end - line.begin));
  Meaning m;
  if (content.empty()) return m;
  // The last "]" closes the header, so "[a]b]" names the section "a]b", and text after that
  // bracket is ignored.
  const size_t closing = content.rfind(']');
  if (content.front() == '[' && closing != std::string_view::npos) {
    m.type = Meaning::Type::Section;
    m.name = trimmed(content.substr(1, closing - 1));
    return m;
  }
  // A "[" line without "]" is no header: it is read as an entry, like any other line.
  m.type = Meaning::Type::Key;
  // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
  const size_t equals = content.find('=');
  m.name = trimmed(content.substr(0, equals));
  if (equals != std::string_view::npos) {
    m.hasValue = true;
    m.value = trimmed(content.substr(equals + 1));
  }
  return m;
}

// The first section of that name wins; all.size() means there is none, which also makes the loop
// in read() end at once.
size_t IniProfile::findSection(const std::vector<Line>& all, std::string_view section) const {
  for (size_t i = 0; i < all.size(); ++i) {
    const Meaning m = meaning(all[i]);
    if (m.type == Meaning::Type::Section && equalIgnoringAsciiCase(m.name, section)) return i;
  }
  return all.size();
}

std::optional<std::string> IniProfile::read(std::string_view section, std::string_view key) const {
  const std::vector<Line> all = lines();
  for (size_t i = findSection(all, section) + 1; i < all.size(); ++i) {
    const Meaning m = meaning(all[i]);
    if (m.type == Meaning::Type::Section) break;
    if (m.type != Meaning::Type::Key || !equalIgnoringAsciiCase(m.name, key)) continue;
    // A key without "=" counts as having no value, and the search stops there; "key=" answers an
    // empty text instead.
    if (!m.hasValue) return std::nullopt;
    return std::string(unquoted(m.value));
  }
  return std::nullopt;
}

void IniProfile::write(std::string_view section, std::string_view key, std::string_view value) {
  // Cut to one line first, since a line break inside a key or value would start a new entry or
  // section.
  key = oneLine(key);
  value = oneLine(value);
  const std::string entry = std::string(key) + "=" + std::string(value);
  const std::vector<Line> all = lines();
  const size_t header = findSection(all, section);
  if (header == all.size()) {
    appendSection(section, entry);
    return;
  }
  // Starting at the header lets an empty section take its first entry. Blank lines do not advance
  // it, so a new entry goes above the blank lines that end the section.
  size_t lastEntry = header;
  for (size_t i = header + 1; i < all.size(); ++i) {
    const Meaning m = meaning(all[i]);
    if (m.type == Meaning::Type::Section) break;
    if (m.type == Meaning::Type::Blank) continue;
    lastEntry = i;
    if (!equalIgnoringAsciiCase(m.name, key)) continue;
    // A line that already says this value is left as it was written.
    if (m.hasValue && unquoted(m.value) == value) return;
    // Only begin to end is replaced, which keeps the line's own break and the key as it was
    // spelled. The new text is built before replace() runs, because m.name is a view into text_.
    text_.replace(all[i].begin, all[i].end - all[i].begin,
                  std::string(m.name) + "=" + std::string(value));
    return;
  }
  insertAfter(all[lastEntry], entry);
}

void IniProfile::appendSection(std::string_view section, const std::string& entry) {
  // A text ending in a lone carriage return needs only the line feed to complete the break.
  if (!text_.empty() && text_.back() != '\n') text_ += text_.back() == '\r' ? "\n" : kLineEnd;
  text_ += "[";
  text_ += oneLine(section);
  text_ += "]";
  text_ += kLineEnd;
  text_ += entry;
  text_ += kLineEnd;
}

void IniProfile::insertAfter(const Line& line, const std::string& entry) {
  // Tells a line closed by a line feed from an unfinished last line, where the new entry would
  // otherwise run on from the old one.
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
