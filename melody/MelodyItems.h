#pragma once
// A melody's note text turned into its items: fields are taken in pairs, a note field and
// a duration field, and each pair is one item. A note field left without its duration at
// the end is dropped. Blanks and other characters are no separators: they stay in their
// field.
//
// The items are not stored one by one: the entry is kept whole with the place of every
// sixteenth item, and an item is made when it is asked for. A melody of fifty million commas
// then costs its own text and a little more, not a text object per item.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "melody/MelodyItem.h"

namespace zelmo {

class MelodyItems {
 public:
  // entry: a melody store entry, the note text with its closing ",".
  explicit MelodyItems(std::string entry = {});

  size_t size() const { return count_; }
  // The item at that position, or none past the end.
  std::optional<MelodyItem> at(size_t position) const;

 private:
  static constexpr size_t kStride = 16;

  std::string entry_;
  std::vector<size_t> marks_;  // where item k * kStride begins in the entry
  size_t count_ = 0;
};

inline MelodyItems prepareItems(std::string entry) {
  return MelodyItems(std::move(entry));
}

}  // namespace zelmo
