#pragma once
// The desktop services: the program's path, window stacking, the shell's open, and the
// start-with-the-session entry.

#include "components/platform/Services.h"

namespace zelmo::qt {

class QtDesktop final : public platform::Desktop {
 public:
  std::string programPath() const override;
  void setTopmost(int64_t windowHandle, bool topmost) override;
  void open(const std::string& target) override;
  bool writeRunEntry(const std::string& name, const std::string& programFile) override;
};

}  // namespace zelmo::qt
