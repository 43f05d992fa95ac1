#include "melody/ItemList.h"

namespace zelmo {

void ItemList::replace(std::vector<std::string> items) {
  {
    std::lock_guard lock(mutex_);
    items_.swap(items);
  }
  // The old list is freed here, outside the lock, so the player never waits for it.
}

std::optional<std::string> ItemList::at(size_t position) const {
  std::lock_guard lock(mutex_);
  if (position >= items_.size()) return std::nullopt;
  return items_[position];
}

}  // namespace zelmo
