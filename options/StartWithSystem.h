#pragma once
// Start with the system: every Register (the autostart box ticked or cleared, the value is
// not looked at) writes the Run entry "Zelmob.exe" naming "Zelmo.exe" in the program
// directory; a failed write shows the error box once.

#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/THIDir.h"
#include "components/kinds/THIHub.h"
#include "components/kinds/THIMemory.h"
#include "components/kinds/THIRegistry.h"
#include "components/kinds/THIStrCat.h"
#include "components/platform/Services.h"

namespace zelmo {

class TClassMultiElementEx_E64AF0 {
 public:
  // inputs
  Input Register{[this](TData& v) { registerFanOut.Event(v); }};

  TClassMultiElementEx_E64AF0(platform::Desktop& desktop, const ErrorBox& errorBox);

 private:
  THIRegistry registryWriter;
  THIMemory pathMemory;
  THIStrCat pathJoiner;
  THIDir programDirectory;
  THIHub registerFanOut{3};
};

}  // namespace zelmo
