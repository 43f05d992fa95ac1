#pragma once
// The melody base loader: reads "Speaker.txt" once and, for each line that is a melody,
// fires its name (first letter upper-cased) and then its note text. Lines that are no
// melodies are skipped silently and take no index.
//
// The base is the first one found of: the one in the current directory, the one beside the
// program, and the installed ones the desktop names, so that an alarm started from the
// menu, at login or from any directory rings the melodies it was installed with.

#include <optional>
#include <string>

#include "components/core/Points.h"
#include "components/platform/Services.h"

namespace zelmo {

class MelodyBaseLoader {
 public:
  // inputs
  Input Load{[&](Value&) { load(); }};
  // outputs
  Output MelodyNotes;  // 0: to the player's AddMelody
  Output MelodyName;   // 1: to the melody panel's AddName

  MelodyBaseLoader(platform::Files& files, platform::Desktop& desktop)
      : files_(files), desktop_(desktop) {}

  static constexpr const char* kMelodyBase = "Speaker.txt";

 private:
  void load();
  // The whole first base found; none when there is none anywhere.
  std::optional<std::string> readFirstBase() const;

  platform::Files& files_;
  platform::Desktop& desktop_;
};

}  // namespace zelmo
