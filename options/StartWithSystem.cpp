/*
 * Writes or removes the session's Run entry and looks it up by the same name and start directory,
 * so startIn belongs before both.
 */
#include "options/StartWithSystem.h"

namespace zelmo {

void StartWithSystem::set(bool startWithSession) {
  const bool done = startWithSession ? desktop_.writeRunEntry(kEntryName, startDirectory_)
                                     : desktop_.removeRunEntry(kEntryName);
  if (!done && errorBox_) errorBox_(kWriteFailed);
}

bool StartWithSystem::isSet() const {
  return desktop_.runEntryExists(kEntryName, startDirectory_);
}

}  // namespace zelmo
