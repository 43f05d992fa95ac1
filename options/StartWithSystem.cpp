#include "options/StartWithSystem.h"

#include "core/ProgramDirectory.h"

namespace zelmo {

void StartWithSystem::set(bool startWithSession) {
  const bool done = startWithSession ? desktop_.writeRunEntry(kEntryName, programFile())
                                     : desktop_.removeRunEntry(kEntryName);
  if (!done && errorBox_) errorBox_(kWriteFailed);
}

bool StartWithSystem::isSet() const {
  return desktop_.runEntryExists(kEntryName, programFile());
}

std::string StartWithSystem::programFile() const {
  return programDirectory(desktop_.programPath()) + kProgramFile;
}

}  // namespace zelmo
