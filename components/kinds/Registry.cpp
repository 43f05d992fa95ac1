/*
 * Turns an incoming value into a change of the desktop's run entry, and a query into a 1 or 0
 * fired through Exists.
 */
#include "components/kinds/Registry.h"

namespace zelmo::kinds {

Registry::Registry(platform::Desktop& desktop, std::string valueName, ErrorBox errorBox)
    : desktop_(desktop), valueName_(std::move(valueName)), errorBox_(std::move(errorBox)) {}

void Registry::write(Value& run) {
  const bool startWithSession = run.toInteger() != 0;
  const std::string programFile = readOperand(Data, Value(), run).toText();
  const bool done = startWithSession ? desktop_.writeRunEntry(valueName_, programFile)
                                     : desktop_.removeRunEntry(valueName_);
  // An empty error box is allowed: the failure then passes unreported.
  if (!done && errorBox_) errorBox_(kWriteFailed);
}

void Registry::query(Value& run) {
  const std::string programFile = readOperand(Data, Value(), run).toText();
  Exists.fire(Value(desktop_.runEntryExists(valueName_, programFile) ? 1 : 0));
}

}  // namespace zelmo::kinds
