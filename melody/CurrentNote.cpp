/*
 * Folds an item into the kept note and octave, then takes the frequency from both.
 */
#include "melody/CurrentNote.h"

#include "melody/NoteFrequency.h"

namespace zelmo {

Tone CurrentNote::toneOf(const MelodyItem& item) {
  if (item.change == MelodyItem::Change::NoteAndOctave) note_ = item.note;
  // An Octave item keeps the earlier note; None keeps both.
  if (item.change != MelodyItem::Change::None) octave_ = item.octave;
  return {noteFrequency(note_, octave_), item.ms};
}

}  // namespace zelmo
