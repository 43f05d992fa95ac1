#pragma once
// The prepared items of the chosen melody, shared by the window thread, which replaces
// them, and the player thread, which reads them one position at a time. A new list is
// built aside and swapped in whole, so a reader sees the old list or the new one.

#include <memory>
#include <mutex>
#include <optional>

#include "melody/MelodyItem.h"
#include "melody/MelodyItems.h"

namespace zelmo {

class ItemList {
 public:
  void replace(MelodyItems items);
  // The item at that position, or none past the end.
  std::optional<MelodyItem> at(size_t position) const;

 private:
  mutable std::mutex mutex_;
  // The reader keeps the list it took until its item is made, outside the lock.
  std::shared_ptr<const MelodyItems> items_ = std::make_shared<const MelodyItems>();
};

}  // namespace zelmo
