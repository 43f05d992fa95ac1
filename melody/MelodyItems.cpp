#include "melody/MelodyItems.h"

namespace zelmo {

namespace {
constexpr size_t kShortestWithOctave = 3;
}

MelodyItems::MelodyItems(std::string entry) : entry_(std::move(entry)) {
  // Every second comma closes an item; the next one begins right after it.
  marks_.push_back(0);
  size_t commas = 0;
  for (size_t at = entry_.find(','); at != std::string::npos; at = entry_.find(',', at + 1)) {
    if (++commas % (2 * kStride) == 0) marks_.push_back(at + 1);
  }
  count_ = commas / 2;
}

std::optional<std::string> MelodyItems::at(size_t position) const {
  if (position >= count_) return std::nullopt;
  size_t begin = marks_[position / kStride];
  for (size_t skipped = position % kStride; skipped > 0; --skipped)
    begin = entry_.find(',', entry_.find(',', begin) + 1) + 1;
  const size_t noteEnd = entry_.find(',', begin);
  const size_t durationEnd = entry_.find(',', noteEnd + 1);
  // Blanks and other characters are no separators: they stay in their field.
  std::string item = entry_.substr(begin, noteEnd - begin);
  item += item.size() < kShortestWithOctave ? "_0;" : ";";
  item.append(entry_, noteEnd + 1, durationEnd - noteEnd - 1);
  return item;
}

}  // namespace zelmo
