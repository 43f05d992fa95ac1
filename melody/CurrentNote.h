#pragma once
// The note the player is on: its name, octave text and frequency text, carried from item
// to item, pass to pass and melody to melody, and never reset. Each item moves it on and
// gives the tone to sound. Used by the player thread only.

#include <string>

#include "components/core/Points.h"
#include "components/kinds/Evaluator.h"

namespace zelmo {

struct Tone {
  int hz;  // 0 for a silent wait
  int ms;
};

class CurrentNote {
 public:
  CurrentNote();

  // An item is "note;duration". "REST" keeps the current name and octave, so it sounds
  // the last note again; a note part without "_" takes the whole part as the octave and
  // keeps the name.
  Tone toneOf(const std::string& item);

 private:
  void moveTo(const std::string& notePart);
  int frequency();

  std::string name_;
  std::string octave_;
  std::string frequency_;
  // data points the frequency formula reads
  DataOut OctaveText{[&] { return Value(octave_); }};
  DataOut FrequencyText{[&] { return Value(frequency_); }};
  // A fault of the formula (an octave so high that the tone overflows) is no message
  // from the player thread: the item becomes a silent wait.
  bool formulaFault_ = false;
  kinds::Evaluator frequencyFormula_;
};

}  // namespace zelmo
