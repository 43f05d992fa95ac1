#pragma once
// The note texts of all melodies, in the order the melody base gave them. Each entry
// carries one "," more than its note text, so that its last duration field is closed.
// Touched by the window thread only.

#include <string>
#include <vector>

namespace zelmo {

class MelodyStore {
 public:
  void add(std::string notes) { entries_.push_back(std::move(notes)); }

  // The entry is made when it is asked for, so that the store holds each note text once.
  // An index outside the store gives the empty text: a melody without items.
  std::string entry(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return {};
    const std::string& notes = entries_[static_cast<size_t>(index)];
    std::string entry;
    entry.reserve(notes.size() + 1);
    entry += notes;
    entry += ',';
    return entry;
  }

 private:
  std::vector<std::string> entries_;
};

}  // namespace zelmo
