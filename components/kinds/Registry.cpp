#include "components/kinds/Registry.h"

namespace zelmo::kinds {

Registry::Registry(platform::Desktop& desktop, std::string valueName, ErrorBox errorBox)
    : desktop_(desktop), valueName_(std::move(valueName)), errorBox_(std::move(errorBox)) {}

void Registry::write(Value& run) {
  const std::string programFile = readOperand(Data, Value(), run).toText();
  if (desktop_.writeRunEntry(valueName_, programFile)) return;
  if (errorBox_) errorBox_(kWriteFailed);
}

}  // namespace zelmo::kinds
