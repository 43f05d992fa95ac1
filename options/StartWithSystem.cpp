#include "options/TClassMultiElementEx_E64AF0.h"

namespace zelmo {

TClassMultiElementEx_E64AF0::TClassMultiElementEx_E64AF0(platform::Desktop& desktop,
                                                         const ErrorBox& errorBox)
    : registryWriter(desktop, "Zelmob.exe", errorBox),
      pathJoiner("", "Zelmo.exe"),
      programDirectory(desktop) {
  connect(registryWriter.Data, pathMemory.Value);
  connect(pathJoiner.First, programDirectory.Directory);
  connect(pathJoiner.Result, pathMemory.Set);
  // Output 0 is left unconnected.
  connect(registerFanOut.Out[1], pathJoiner.Join);
  connect(registerFanOut.Out[2], registryWriter.Write);
}

}  // namespace zelmo
