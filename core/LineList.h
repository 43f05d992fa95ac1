#pragma once
// Texts made of lines, as the melody base, the note tables and the settings entry list are
// written: a line ends at CR, an LF right after the CR belongs to that line end, an LF alone
// is an ordinary character, and a line end at the very end of the text makes no extra empty
// line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

// The lines of a text, one after the other, as views into it: the text must outlive them.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line, or none after the last.
  std::optional<std::string_view> next();

 private:
  std::string_view text_;
  size_t start_ = 0;
};

std::vector<std::string> splitLines(std::string_view text);

}  // namespace zelmo
