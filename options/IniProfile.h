#pragma once
// The text of an INI file, read and edited the way the Windows private-profile functions do
// it: "[section]" header lines, "key=value" lines, section and key names compared without
// regard to letter case by the Windows-1251 rules (Cyrillic letters too), blanks around
// names and values ignored, one pair of enclosing quotes dropped from a value. Lines end in
// CR LF; a line ending in LF alone is read the same. An edit changes only the line of its
// key, or adds lines: every other byte of the text stays where it was. Each read and write
// walks the text once and keeps no table of its lines, so a file of millions of empty lines
// costs its own size and no more.
//
// Names and values are the program's Windows-1251 texts. The file may be Windows-1251 or
// UTF-8 (with or without the byte-order mark, see FileText.h): the text stays in the file's
// own encoding, and only what is read or written is converted, so that every other byte,
// characters without a Windows-1251 form included, is written back as it was.

#include <optional>
#include <string>
#include <string_view>

#include "text/FileText.h"

namespace zelmo {

class IniProfile {
 public:
  explicit IniProfile(std::string text = {})
      : text_(std::move(text)),
        encoding_(text::encodingOf(text_)),
        bodyStart_(encoding_ == text::FileEncoding::Utf8WithMark ? text::kUtf8Mark.size() : 0) {}

  // The value of the key in the first section of that name; none when the section or
  // the key is missing, or the key's line holds no "=".
  std::optional<std::string> read(std::string_view section, std::string_view key) const;

  // Sets the key where it stands, or adds it after the last entry of its section; a missing
  // section is added at the end. A value ends at its first line break or zero byte, which a
  // line cannot hold.
  void write(std::string_view section, std::string_view key, std::string_view value);

  // In the encoding the text was given in; Windows-1251 for a new one.
  const std::string& text() const { return text_; }

 private:
  // One line: its content is [begin, end), without the line end; the next line starts at next.
  struct Line {
    size_t begin;
    size_t end;
    size_t next;
  };
  // What a line says.
  struct Meaning {
    enum class Type { Blank, Section, Key } type = Type::Blank;
    std::string_view name;
    bool hasValue = false;
    std::string_view value;
  };

  // The first line from that position on that holds more than blanks; none when none
  // is left.
  std::optional<Line> lineAt(size_t from) const;
  Meaning meaning(const Line& line) const;
  // The first header line of the section.
  std::optional<Line> findSection(std::string_view section) const;
  void appendSection(std::string_view section, const std::string& entry);
  void insertAfter(const Line& line, const std::string& entry);
  // Whether a name as the file spells it is that name of the program's.
  bool sameName(std::string_view inFile, std::string_view name) const;
  // The program's text in the file's encoding.
  std::string inFile(std::string_view programText) const;

  std::string text_;
  text::FileEncoding encoding_;
  size_t bodyStart_;  // after the byte-order mark
};

}  // namespace zelmo
