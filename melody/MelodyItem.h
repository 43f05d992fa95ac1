#pragma once
// One item of a prepared melody: what its note field does to the current note, and how long
// it sounds. A note field "REST" leaves the current note as it is, so a rest sounds the last
// note again; a field with "_" names the note and its octave ("Cp_1", "A_-1"); a field
// without "_" gives only the octave and keeps the note ("Cp1" is octave 1 of the last note).

#include <optional>
#include <string_view>

namespace zelmo {

struct MelodyItem {
  enum class Change { None, NoteAndOctave, Octave };

  Change change = Change::None;
  std::optional<int> note;  // NoteAndOctave: the note's place in the table, none if unknown
  double octave = 0.0;      // NoteAndOctave and Octave
  int ms = 0;               // never negative

  friend bool operator==(const MelodyItem&, const MelodyItem&) = default;
};

// The item of a note field and its duration field. A note field shorter than three
// characters is at octave 0 ("C" is "C_0"); the duration is read as an integer number of
// milliseconds ("150ms" is 150, " 200" is 0), and a negative one is 0. A ";" in the note
// field ends its note part, and the rest of it comes before the duration ("C;5" with "100"
// changes the octave to "C", that is 0, for 5 ms).
MelodyItem melodyItem(std::string_view noteField, std::string_view durationField);

}  // namespace zelmo
