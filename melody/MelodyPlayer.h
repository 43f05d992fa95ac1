#pragma once
// The melody player: keeps the note texts of all melodies, prepares the chosen one as a
// list of items and plays it through the tone device, over and over, on a player thread,
// until it is stopped. Its inputs are called on the window thread.

#include <memory>

#include "components/core/Points.h"
#include "components/platform/Tones.h"
#include "melody/ItemList.h"
#include "melody/MelodyItems.h"
#include "melody/MelodyStore.h"
#include "melody/PlaybackLoop.h"

namespace zelmo {

class MelodyPlayer {
 public:
  // inputs
  Input Prepare{[&](Value& v) { items_->replace(prepareItems(store_.entry(v.toInteger()))); }};
  Input AddMelody{[&](Value& v) { store_.add(v.takeText()); }};
  Input Start{[&](Value&) { playback_.start(); }};
  Input Stop{[&](Value&) { playback_.stop(); }};

  explicit MelodyPlayer(platform::ToneDevice& tones);

 private:
  MelodyStore store_;
  // Shared with the player thread, which may outlive the player when a device holds it.
  std::shared_ptr<ItemList> items_ = std::make_shared<ItemList>();
  PlaybackLoop playback_;  // destroyed first: a playing session is stopped
};

}  // namespace zelmo
