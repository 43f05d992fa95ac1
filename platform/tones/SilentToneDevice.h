#pragma once
// The tone device of last resort: every tone is a silent wait of its length, so a melody
// keeps its timing and its stop without any sound output.

#include <memory>

#include "platform/Tones.h"

namespace zelmo::tones {

class SilentToneDevice : public platform::ToneDevice {
 public:
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;
};

}  // namespace zelmo::tones
