#pragma once
// Start with the system: Register with 1 (the autostart box ticked) writes the Run entry
// "Zelmob.exe" naming "Zelmo.exe" in the program directory, Register with 0 (cleared)
// removes it; a failed write or removal shows the error box once. Recall fires Present
// with 1 when such an entry starts this program, else 0, for the box to show at start.

#include "components/core/Points.h"
#include "components/kinds/Concat.h"
#include "components/kinds/Directory.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/Memory.h"
#include "components/kinds/Registry.h"
#include "components/platform/Services.h"

namespace zelmo {

class StartWithSystem {
 public:
  // inputs
  Input Register{[&](Value& v) { registerFanOut_.Event(v); }};
  Input Recall{[&](Value& v) { recallFanOut_.Event(v); }};
  // outputs
  Output Present;

  StartWithSystem(platform::Desktop& desktop, const ErrorBox& errorBox);

 private:
  kinds::Registry registryWriter_;
  kinds::Memory pathMemory_;
  kinds::Concat pathJoiner_;
  kinds::Directory programDirectory_;
  kinds::FanOut registerFanOut_{3};
  kinds::FanOut recallFanOut_{2};
};

}  // namespace zelmo
