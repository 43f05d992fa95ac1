#pragma once
// The melody base loader: reads "Speaker.txt" and tells each line that is a melody, its
// name with the first letter upper-cased and its note text, in the order of the file.
// Lines that are no melodies are skipped silently and take no index.
//
// The base is the first one found of: the one in the current directory, the one beside the
// program, and the installed ones the desktop names, so that an alarm started from the
// menu, at login or from any directory rings the melodies it was installed with. Where none
// is found, one line on the standard error output names the places looked in.

#include <optional>
#include <string>
#include <vector>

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
  // Where a program is to start so that it reads the base that load() read: "." for the
  // current directory, the program directory for the base beside the program, and empty
  // where the base is an installed one or none was found, which any start finds alike.
  const std::string& startDirectory() const { return startDirectory_; }

 private:
  struct Place {
    std::string file;
    std::string startDirectory;
  };
  // The places of a base, the most preferred first.
  std::vector<Place> places() const;
  // The whole first base found; none when there is none anywhere.
  std::optional<std::string> readFirstBase();

  platform::Files& files_;
  platform::Desktop& desktop_;
  std::string startDirectory_;
};

}  // namespace zelmo
