#pragma once
// The note the player is on, carried from item to item, pass to pass and melody to melody,
// and never reset; at start there is none, at octave 0. Each item moves it on and gives the
// tone to sound. Used by the player thread only.

#include <optional>

#include "melody/MelodyItem.h"

namespace zelmo {

struct Tone {
  int hz;  // 0 for a silent wait
  int ms;
};

class CurrentNote {
 public:
  Tone toneOf(const MelodyItem& item);

 private:
  std::optional<int> note_;
  double octave_ = 0.0;
};

}  // namespace zelmo
