#pragma once
// The melody base loader: reads "Speaker.txt" and tells each line that is a melody, its
// name with the first letter upper-cased and its note text, in the order of the file.
// Lines that are no melodies are skipped silently and take no index.
//
// The base is the first one found of: the one in the current directory, the one beside the
// program, and the installed ones the desktop names, so that an alarm started from the
// menu, at login or from any directory rings the melodies it was installed with.

#include <optional>
#include <string>

#include "core/Event.h"
#include "melody/MelodyLine.h"
#include "platform/Services.h"

namespace zelmo {

class MelodyBaseLoader {
 public:
  MelodyBaseLoader(platform::Files& files, platform::Desktop& desktop)
      : files_(files), desktop_(desktop) {}

  static constexpr const char* kMelodyBase = "Speaker.txt";

  Event<const MelodyLine&> melodyFound;

  // Reads the base; nothing but the melodies told comes of a missing or broken one.
  void load();

 private:
  // The whole first base found; none when there is none anywhere.
  std::optional<std::string> readFirstBase() const;

  platform::Files& files_;
  platform::Desktop& desktop_;
};

}  // namespace zelmo
