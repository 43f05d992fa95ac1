#pragma once
// On-top tool: SetOnTop puts the window read through Window above all others, or back into
// the normal stacking order, without moving or resizing it. Only the integer 0 means the
// normal order; any other value means on top.

#include "components/core/Points.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class WindowTools {
 public:
  // inputs
  Input SetOnTop{[&](Value& v) { setOnTop(v); }};
  // data points
  DataIn Window;  // the window's native handle, as an integer

  explicit WindowTools(platform::Desktop& desktop) : desktop_(desktop) {}

 private:
  void setOnTop(const Value& mode) {
    const bool topmost = !(mode.kind() == Kind::Integer && mode.toInteger() == 0);
    desktop_.setTopmost(Window.pull().toInteger(), topmost);
  }

  platform::Desktop& desktop_;
};

}  // namespace zelmo::kinds
