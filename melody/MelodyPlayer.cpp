#include "melody/MelodyPlayer.h"

namespace zelmo {

MelodyPlayer::MelodyPlayer(platform::ToneDevice& tones) : playback_(tones, items_) {}

}  // namespace zelmo
