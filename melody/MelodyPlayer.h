#pragma once
// The melody player: keeps the note texts of all melodies, prepares the chosen one as a
// list of items_ and plays it through the tone device, over and over, on a player thread,
// until it is stopped. Its inputs are called on the window thread.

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
  Input Prepare{[this](Value& v) { items_.replace(prepareItems(store_.entry(v.toInteger()))); }};
  Input AddMelody{[this](Value& v) { store_.add(v.toText()); }};
  Input Start{[this](Value&) { playback_.start(); }};
  Input Stop{[this](Value&) { playback_.stop(); }};

  explicit MelodyPlayer(platform::ToneDevice& tones);

 private:
  MelodyStore store_;
  ItemList items_;
  PlaybackLoop playback_;  // destroyed first: a playing thread is stopped and joined
};

}  // namespace zelmo
