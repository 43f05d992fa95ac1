#include "melody/MelodyItems.h"

namespace zelmo {

namespace {
constexpr size_t kShortestWithOctave = 3;
}

std::vector<std::string> prepareItems(std::string_view entry) {
  std::vector<std::string> items;
  std::string accumulator;
  int commas = 0;
  size_t fieldStart = 0;
  for (size_t i = 0; i < entry.size(); ++i) {
    if (entry[i] != ',') continue;
    // Blanks and other characters are no separators: they stay in their field.
    accumulator.append(entry.substr(fieldStart, i - fieldStart));
    fieldStart = i + 1;
    if (++commas == 2) {
      items.push_back(std::move(accumulator));
      accumulator.clear();
      commas = 0;
    } else {
      accumulator += accumulator.size() < kShortestWithOctave ? "_0;" : ";";
    }
  }
  return items;
}

}  // namespace zelmo
