#pragma once
// One line of the melody base: a label up to the first blank (thrown away), the blank,
// the name up to the first "=" after it, the "=", and the note text to the line's end.

#include <optional>
#include <string>
#include <string_view>

namespace zelmo {

struct MelodyLine {
  std::string name;
  std::string notes;
};

// None for a line without a blank, with none after its first blank, or without
// an "=" after that blank: such lines are no melodies and take no index.
std::optional<MelodyLine> readMelodyLine(std::string_view line);

}  // namespace zelmo
