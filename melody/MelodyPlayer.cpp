#include "melody/TClassMultiElementEx_E53228.h"

namespace zelmo {

TClassMultiElementEx_E53228::TClassMultiElementEx_E53228(platform::ToneDevice& tones)
    : playback(tones, items) {}

}  // namespace zelmo
