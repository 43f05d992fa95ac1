/*
 * Looks up the libpulse functions in a function-local static, so the search runs once and its
 * result, even nullptr, is kept for later calls.
 */
#include "platform/tones/PulseLibrary.h"

#include "platform/tones/SharedLibrary.h"

namespace zelmo::tones {

const PulseLibrary* pulseLibrary() {
  static const PulseLibrary* const library = []() -> const PulseLibrary* {
    static const SharedLibrary file("libpulse.so.0");
    static PulseLibrary functions;
    bool found = true;
// The lookup stands before && so that it runs even after another name was missing.
#define ZELMO_PULSE_FIND(name) found = file.find("pa_" #name, functions.name) && found;
    ZELMO_PULSE_FUNCTIONS(ZELMO_PULSE_FIND)
#undef ZELMO_PULSE_FIND
    return found ? &functions : nullptr;
  }();
  return library;
}

}  // namespace zelmo::tones
