#include "components/kinds/THIRegistry.h"

namespace zelmo {

THIRegistry::THIRegistry(platform::Desktop& desktop, std::string valueName, ErrorBox errorBox)
    : desktop_(desktop), valueName_(std::move(valueName)), errorBox_(std::move(errorBox)) {}

void THIRegistry::write(TData& run) {
  const std::string programFile = readOperand(Data, TData(), run).toText();
  if (desktop_.writeRunEntry(valueName_, programFile)) return;
  if (errorBox_) errorBox_(kWriteFailed);
}

}  // namespace zelmo
