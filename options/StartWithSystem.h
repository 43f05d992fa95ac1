#pragma once
// Start with the system: every Register (the autostart box ticked or cleared, the value is
// not looked at) writes the Run entry "Zelmob.exe" naming "Zelmo.exe" in the program
// directory; a failed write shows the error box once.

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

  StartWithSystem(platform::Desktop& desktop, const ErrorBox& errorBox);

 private:
  kinds::Registry registryWriter_;
  kinds::Memory pathMemory_;
  kinds::Concat pathJoiner_;
  kinds::Directory programDirectory_;
  kinds::FanOut registerFanOut_{3};
};

}  // namespace zelmo
