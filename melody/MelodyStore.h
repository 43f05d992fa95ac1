#pragma once
// The note texts of all melodies, in the order the melody base gave them. Each entry
// carries one "," more than its note text, so that its last duration field is closed.
// Touched by the window thread only.

#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

class MelodyStore {
 public:
  void add(std::string_view notes) {
    texts_ += notes;
    ends_.push_back(texts_.size());
  }

  // The entry is made when it is asked for: the store holds the note texts one after the
  // other in one text, so that a base of millions of short melodies costs their size and
  // the place of each. An index outside the store gives the empty text: a melody without
  // items.
  std::string entry(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ends_.size()) return {};
    const size_t i = static_cast<size_t>(index);
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    std::string entry;
    entry.reserve(ends_[i] - begin + 1);
    entry.append(texts_, begin, ends_[i] - begin);
    entry += ',';
    return entry;
  }

 private:
  std::string texts_;
  std::vector<size_t> ends_;
};

}  // namespace zelmo
