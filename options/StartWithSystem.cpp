#include "options/StartWithSystem.h"

#include "components/core/ProgramDirectory.h"

namespace zelmo {

void StartWithSystem::registerEntry() {
  const std::string programFile = programDirectory(desktop_.programPath()) + kProgramFile;
  if (desktop_.writeRunEntry(kEntryName, programFile)) return;
  if (errorBox_) errorBox_(kWriteFailed);
}

}  // namespace zelmo
