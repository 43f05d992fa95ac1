// The items of any note text, made on demand, are those of the pairing rule applied field by
// field and read as the notation reads an item text "note;duration"; and every item gives a
// tone the devices can take.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "fuzz/Rule.h"
#include "melody/CurrentNote.h"
#include "melody/MelodyItem.h"
#include "melody/MelodyItems.h"
#include "melody/MelodyStore.h"
#include "melody/NoteFrequency.h"

namespace {

// The preparation as the notation tells it: an accumulator and a count of commas.
std::vector<std::string> expectedItemTexts(const std::string& entry) {
  std::vector<std::string> items;
  std::string accumulator;
  int commas = 0;
  for (char c : entry) {
    if (c != ',') {
      accumulator += c;
    } else if (++commas == 2) {
      items.push_back(accumulator);
      accumulator.clear();
      commas = 0;
    } else {
      accumulator += accumulator.size() < 3 ? "_0;" : ";";
    }
  }
  return items;
}

// An item text read as the notation tells it: split at its first ";", then the note part
// at its first "_".
zelmo::MelodyItem itemOfText(const std::string& text) {
  using zelmo::MelodyItem;
  const size_t semicolon = text.find(';');  // there is always one
  const std::string notePart = text.substr(0, semicolon);
  MelodyItem item;
  item.ms = std::max(0, zelmo::textToInteger(text.substr(semicolon + 1)));
  if (notePart == "REST") return item;
  const size_t underscore = notePart.find('_');
  if (underscore == std::string::npos) {
    item.change = MelodyItem::Change::Octave;
    item.octave = zelmo::textToReal(notePart);
    return item;
  }
  item.change = MelodyItem::Change::NoteAndOctave;
  item.note = zelmo::noteNamed(notePart.substr(0, underscore));
  item.octave = zelmo::textToReal(notePart.substr(underscore + 1));
  return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelmo;
  MelodyStore store;
  store.add(std::string(reinterpret_cast<const char*>(data), size));
  const std::string entry = store.entry(0);
  const std::vector<std::string> expected = expectedItemTexts(entry);
  const MelodyItems items = prepareItems(entry);
  ZELMO_RULE(items.size() == expected.size());
  ZELMO_RULE(!items.at(items.size()));
  static CurrentNote note;  // carried over from input to input, as from melody to melody
  for (size_t i = 0; i < expected.size(); ++i) {
    const std::optional<MelodyItem> item = items.at(i);
    ZELMO_RULE(item && *item == itemOfText(expected[i]));
    const Tone tone = note.toneOf(*item);
    ZELMO_RULE(tone.hz >= 0 && tone.ms >= 0);
  }
  return 0;
}
