#include "options/StartWithSystem.h"

namespace zelmo {

StartWithSystem::StartWithSystem(platform::Desktop& desktop, const ErrorBox& errorBox)
    : registryWriter_(desktop, "Zelmob.exe", errorBox),
      pathJoiner_("", "Zelmo.exe"),
      programDirectory_(desktop) {
  connect(registryWriter_.Data, pathMemory_.Value);
  connect(pathJoiner_.First, programDirectory_.Path);
  connect(pathJoiner_.Result, pathMemory_.Set);
  // Output 0 is left unconnected.
  connect(registerFanOut_.Out[1], pathJoiner_.Join);
  connect(registerFanOut_.Out[2], registryWriter_.Write);
  connect(recallFanOut_.Out[0], pathJoiner_.Join);
  connect(recallFanOut_.Out[1], registryWriter_.Query);
  connect(registryWriter_.Exists, Present);
}

}  // namespace zelmo
