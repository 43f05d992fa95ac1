#include "melody/MelodyItem.h"

#include <algorithm>
#include <string>

#include "core/NumberText.h"
#include "melody/NoteFrequency.h"

namespace zelmo {

namespace {
constexpr size_t kShortestWithOctave = 3;
constexpr std::string_view kRest = "REST";
}  // namespace

MelodyItem melodyItem(std::string_view noteField, std::string_view durationField) {
  MelodyItem item;
  std::string note(noteField);
  if (note.size() < kShortestWithOctave) note += "_0";
  // The note part ends at the first ";" of the padded field; what follows it is read with
  // the duration, as in the item text "note;duration" that the notation is told in.
  std::string duration(durationField);
  if (const size_t semicolon = note.find(';'); semicolon != std::string::npos) {
    duration = note.substr(semicolon + 1) + ";" + duration;
    note.resize(semicolon);
  }
  item.ms = std::max(0, textToInteger(duration));
  if (note == kRest) return item;
  const size_t underscore = note.find('_');
  if (underscore == std::string::npos) {
    item.change = MelodyItem::Change::Octave;
    item.octave = textToReal(note);
    return item;
  }
  item.change = MelodyItem::Change::NoteAndOctave;
  item.note = noteNamed(std::string_view(note).substr(0, underscore));
  item.octave = textToReal(note.substr(underscore + 1));
  return item;
}

}  // namespace zelmo
