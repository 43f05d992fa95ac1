#pragma once
// The 13 note names and their frequencies: C, Cp, D, Dp, E, F, Fp, G, Gp, A, Ap, B and H.
// A name with "p" is the semitone above the plain name; "H" is 466.6 Hz, beside "Ap", and
// "B" is 493.88 Hz. Octave n multiplies the frequency by 2 to the power n.

#include <optional>
#include <string_view>

namespace zelmo {

// The note's place in the table: exact, case-sensitive, first match; none for a name the
// table does not hold (the empty name among them).
std::optional<int> noteNamed(std::string_view name);

// The tone in hertz of the note at the octave, to the nearest integer (halves to the even
// neighbour). No note, or an octave so high that the tone overflows, gives 0: a silent wait.
int noteFrequency(std::optional<int> note, double octave);

}  // namespace zelmo
