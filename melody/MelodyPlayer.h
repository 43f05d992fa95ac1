#pragma once
// The melody player: keeps the note texts of all melodies, prepares the chosen one as a
// list of items and plays it through the tone device, over and over, on a player thread,
// until it is stopped. Its inputs are called on the window thread.

#include "components/core/Points.h"
#include "components/platform/Tones.h"
#include "melody/ItemList.h"
#include "melody/MelodyItems.h"
#include "melody/MelodyStore.h"
#include "melody/PlaybackLoop.h"

namespace zelmo {

class TClassMultiElementEx_E53228 {
 public:
  // inputs
  Input Prepare{[this](TData& v) { items.replace(prepareItems(store.entry(v.toInteger()))); }};
  Input AddMelody{[this](TData& v) { store.add(v.toText()); }};
  Input Start{[this](TData&) { playback.start(); }};
  Input Stop{[this](TData&) { playback.stop(); }};

  explicit TClassMultiElementEx_E53228(platform::ToneDevice& tones);

 private:
  MelodyStore store;
  ItemList items;
  PlaybackLoop playback;  // destroyed first: a playing thread is stopped and joined
};

}  // namespace zelmo
