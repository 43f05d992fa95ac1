#include "melody/CurrentNote.h"

#include <algorithm>

#include "melody/NoteTables.h"

namespace zelmo {

namespace {
const char* const kRest = "REST";
}

CurrentNote::CurrentNote()
    : frequencyFormula_("%2 * (2^%1)", 2, kinds::Evaluator::ResultKind::Integer,
                        [&](const std::string&) { formulaFault_ = true; }) {
  connect(frequencyFormula_.Arg[0], OctaveText);
  connect(frequencyFormula_.Arg[1], FrequencyText);
}

Tone CurrentNote::toneOf(const std::string& item) {
  const size_t semicolon = item.find(';');
  const std::string notePart = item.substr(0, semicolon);
  const std::string duration =
      semicolon == std::string::npos ? std::string() : item.substr(semicolon + 1);
  if (notePart != kRest) moveTo(notePart);
  frequency_ = frequencyTextOf(name_);
  // The tone and wait calls take no negative lengths.
  const int ms = std::max(0, textToInteger(duration));
  return {frequency(), ms};
}

void CurrentNote::moveTo(const std::string& notePart) {
  const size_t underscore = notePart.find('_');
  if (underscore == std::string::npos) {
    octave_ = notePart;
    return;
  }
  name_ = notePart.substr(0, underscore);
  octave_ = notePart.substr(underscore + 1);
}

int CurrentNote::frequency() {
  formulaFault_ = false;
  frequencyFormula_.Calc();
  return formulaFault_ ? 0 : frequencyFormula_.Value().toInteger();
}

}  // namespace zelmo
