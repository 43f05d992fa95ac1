#pragma once
// Link opener: Open asks the system shell to open its fixed target (a web address), once per
// input, never waiting for what the shell starts; the result is not looked at.

#include <string>

#include "components/core/Points.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class ShellOpen {
 public:
  // inputs
  Input Open{[&](Value&) { desktop_.open(target_); }};

  ShellOpen(platform::Desktop& desktop, std::string target)
      : desktop_(desktop), target_(std::move(target)) {}

 private:
  platform::Desktop& desktop_;
  std::string target_;
};

}  // namespace zelmo::kinds
