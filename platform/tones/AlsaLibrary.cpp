/*
 * Fills the table of ALSA functions once, in a static initialiser whose result later calls reuse.
 */
#include "platform/tones/AlsaLibrary.h"

#include "platform/tones/SharedLibrary.h"

namespace zelmo::tones {

const AlsaLibrary* alsaLibrary() {
  static const AlsaLibrary* const library = []() -> const AlsaLibrary* {
    static const SharedLibrary file("libasound.so.2");
    static AlsaLibrary functions;
    bool found = true;
// The lookup stands before found, so one miss does not skip the rest.
#define ZELMO_ALSA_FIND(name) found = file.find("snd_" #name, functions.name) && found;
    ZELMO_ALSA_FUNCTIONS(ZELMO_ALSA_FIND)
#undef ZELMO_ALSA_FIND
    return found ? &functions : nullptr;
  }();
  return library;
}

}  // namespace zelmo::tones
