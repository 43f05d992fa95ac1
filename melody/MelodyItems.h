#pragma once
// Turns a melody's note text into its items: fields are taken in pairs, a note field and
// a duration field, and each pair becomes "note;duration". A note field shorter than three
// characters gets octave 0 ("C" becomes "C_0"); a longer one is kept as written. A note
// field left without its duration at the end is dropped.

#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

std::vector<std::string> prepareItems(std::string_view entry);

}  // namespace zelmo
