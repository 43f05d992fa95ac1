#pragma once
// The two-state indicator: Flip reverses the state and fires Changed with 1 (on) or 0 (off);
// SwitchOff turns an indicator that is on off, firing Changed with 0, and does none
// when it is already off.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class Led : public ControlPoints {
 public:
  // inputs
  Input Flip{[&](Value&) { setState(!on_); }};
  Input SwitchOff{[&](Value&) {
    if (on_) setState(false);
  }};
  // outputs
  Output Changed;

  Led(platform::Windows& windows, platform::Container& parent, const Look& look)
      : Led(windows.createIndicator(parent), look) {}

 private:
  Led(std::unique_ptr<platform::Control> led, const Look& look)
      : ControlPoints(*led), led_(std::move(led)) {
    applyLook(*led_, look);
  }
  void setState(bool on) {
    on_ = on;
    Changed.fire(Value(on_ ? 1 : 0));
  }

  std::unique_ptr<platform::Control> led_;
  bool on_ = false;
};

}  // namespace zelmo::kinds
