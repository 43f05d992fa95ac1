/*
 * Finds the commas of a melody text once, then cuts out and parses a single item whenever its
 * position is asked for.
 */
#include "melody/MelodyItems.h"

namespace zelmo {

MelodyItems::MelodyItems(std::string entry) : entry_(std::move(entry)) {
  // Every second comma closes an item; the next one begins right after it.
  marks_.push_back(0);
  size_t commas = 0;
  for (size_t at = entry_.find(','); at != std::string::npos; at = entry_.find(',', at + 1)) {
    // Commas 32, 64 and so on set a mark, which may lie at the text's end.
    if (++commas % (2 * kStride) == 0) marks_.push_back(at + 1);
  }
  count_ = commas / 2;
}

std::optional<MelodyItem> MelodyItems::at(size_t position) const {
  // Past this check both commas of the item exist, so the searches below cannot fail.
  if (position >= count_) return std::nullopt;
  size_t begin = marks_[position / kStride];
  // Position 35 starts at mark 2 and skips three items.
  for (size_t skipped = position % kStride; skipped > 0; --skipped)
    begin = entry_.find(',', entry_.find(',', begin) + 1) + 1;
  const size_t noteEnd = entry_.find(',', begin);
  const size_t durationEnd = entry_.find(',', noteEnd + 1);
  const std::string_view entry(entry_);
  return melodyItem(entry.substr(begin, noteEnd - begin),
                    entry.substr(noteEnd + 1, durationEnd - noteEnd - 1));
}

}  // namespace zelmo
