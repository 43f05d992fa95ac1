#pragma once
// The 13 note names and their frequency texts in hertz, line k of one table
// belonging to line k of the other. A name with "p" is the semitone above the plain name;
// "H" is 466.6 Hz, beside "Ap", and "B" is 493.88 Hz.

#include <string>

namespace zelmo {

extern const char* const kNoteTable;
extern const char* const kFrequencyTable;

// The frequency text of a note name (exact, case-sensitive, first match), or the empty
// text for a name that is not in the table.
std::string frequencyTextOf(const std::string& noteName);

}  // namespace zelmo
