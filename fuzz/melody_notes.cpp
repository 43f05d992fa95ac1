// The items of any note text, made on demand, are those of the pairing rule applied field by
// field; and every item gives a tone the devices can take.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/Rule.h"
#include "melody/CurrentNote.h"
#include "melody/MelodyItems.h"
#include "melody/MelodyStore.h"

namespace {

// The preparation as the notation tells it: an accumulator and a count of commas.
std::vector<std::string> expectedItems(const std::string& entry) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelmo;
  MelodyStore store;
  store.add(std::string(reinterpret_cast<const char*>(data), size));
  const std::string entry = store.entry(0);
  const std::vector<std::string> expected = expectedItems(entry);
  const MelodyItems items = prepareItems(entry);
  ZELMO_RULE(items.size() == expected.size());
  ZELMO_RULE(!items.at(items.size()));
  static CurrentNote note;  // carried over from input to input, as from melody to melody
  for (size_t i = 0; i < expected.size(); ++i) {
    const std::optional<std::string> item = items.at(i);
    ZELMO_RULE(item && *item == expected[i]);
    const Tone tone = note.toneOf(*item);
    ZELMO_RULE(tone.hz >= 0 && tone.ms >= 0);
  }
  return 0;
}
