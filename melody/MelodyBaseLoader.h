#pragma once
// The melody base loader: reads "Speaker.txt" from the current directory once and, for
// each line that is a melody, fires its name (first letter upper-cased) and then its
// note text. Lines that are no melodies are skipped silently and take no index.

#include "components/core/Points.h"
#include "components/platform/Services.h"

namespace zelmo {

class MelodyBaseLoader {
 public:
  // inputs
  Input Load{[this](Value&) { load(); }};
  // outputs
  Output MelodyNotes;  // 0: to the player's AddMelody
  Output MelodyName;   // 1: to the melody panel's AddName

  explicit MelodyBaseLoader(platform::Files& files) : files_(files) {}

  static constexpr const char* kMelodyBase = "Speaker.txt";

 private:
  void load();

  platform::Files& files_;
};

}  // namespace zelmo
