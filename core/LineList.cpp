/*
 * Cuts a text at its CRs by moving one start offset forward; splitLines copies each view into a
 * string of its own.
 */
#include "core/LineList.h"

namespace zelmo {

std::optional<std::string_view> LineReader::next() {
  if (start_ >= text_.size()) return std::nullopt;
  const size_t end = text_.find('\r', start_);
  if (end == std::string_view::npos) {
    const std::string_view last = text_.substr(start_);
    start_ = text_.size();
    return last;
  }
  const std::string_view line = text_.substr(start_, end - start_);
  start_ = end + 1;
  // In "a\r\nb" the CR is at 1, so start_ becomes 2, then 3 past the LF.
  if (start_ < text_.size() && text_[start_] == '\n') ++start_;
  return line;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  LineReader reader(text);
  while (const std::optional<std::string_view> line = reader.next()) lines.emplace_back(*line);
  return lines;
}

}  // namespace zelmo
