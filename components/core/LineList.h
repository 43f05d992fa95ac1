#pragma once
// Texts made of lines, as the melody base, the note tables and the settings entry list are
// written: a line ends at CR, an LF right after the CR belongs to that line end, an LF alone
// is an ordinary character, and a line end at the very end of the text makes no extra empty
// line.

#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

std::vector<std::string> splitLines(std::string_view text);

}  // namespace zelmo
