/*
 * Splits a line with two searches, the second starting after the first blank, so "1 A=B=C" gives
 * the name "A" and the notes "B=C".
 */
#include "melody/MelodyLine.h"

namespace zelmo {

std::optional<MelodyLine> readMelodyLine(std::string_view line) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view rest = line.substr(blank + 1);
  if (rest.empty()) return std::nullopt;
  const size_t equals = rest.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return MelodyLine{std::string(rest.substr(0, equals)), std::string(rest.substr(equals + 1))};
}

}  // namespace zelmo
