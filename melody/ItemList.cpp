#include "melody/ItemList.h"

namespace zelmo {

void ItemList::replace(MelodyItems items) {
  std::shared_ptr<const MelodyItems> fresh = std::make_shared<const MelodyItems>(std::move(items));
  {
    std::lock_guard lock(mutex_);
    items_.swap(fresh);
  }
  // The old list is freed here, outside the lock (or by the reader that still holds it), so
  // the player never waits for it.
}

std::optional<MelodyItem> ItemList::at(size_t position) const {
  std::shared_ptr<const MelodyItems> current;
  {
    std::lock_guard lock(mutex_);
    current = items_;
  }
  return current->at(position);
}

}  // namespace zelmo
