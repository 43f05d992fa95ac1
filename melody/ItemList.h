#pragma once
// The prepared items of the chosen melody, shared by the window thread, which replaces
// them, and the player thread, which reads them one position at a time. A new list is
// built aside and swapped in whole, so a reader sees the old list or the new one.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zelmo {

class ItemList {
 public:
  void replace(std::vector<std::string> items);
  // The item at that position, or nothing past the end.
  std::optional<std::string> at(size_t position) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> items_;
};

}  // namespace zelmo
