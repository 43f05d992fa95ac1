#pragma once
// The note texts of all melodies, in the order the melody base gave them. Each entry
// carries one "," more than its note text, so that its last duration field is closed.
// Touched by the window thread only.

#include <string>
#include <vector>

namespace zelmo {

class MelodyStore {
 public:
  void add(const std::string& notes) { entries_.push_back(notes + ","); }

  // An index outside the store gives the empty text: a melody without items.
  std::string entry(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return {};
    return entries_[static_cast<size_t>(index)];
  }

 private:
  std::vector<std::string> entries_;
};

}  // namespace zelmo
