#pragma once
// The two-state indicator: Flip reverses the state and fires Changed with 1 (on) or 0 (off);
// SwitchOff turns an indicator that is on off, firing Changed with 0, and does nothing
// when it is already off.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo {

class THILED : public ControlPoints {
 public:
  // inputs
  Input Flip{[this](TData&) { setState(!on_); }};
  Input SwitchOff{[this](TData&) {
    if (on_) setState(false);
  }};
  // outputs
  Output Changed;

  THILED(platform::Windows& windows, platform::Container& parent, const Look& look)
      : THILED(windows.createIndicator(parent), look) {}

 private:
  THILED(std::unique_ptr<platform::Control> led, const Look& look)
      : ControlPoints(*led), led_(std::move(led)) {
    applyLook(*led_, look);
  }
  void setState(bool on) {
    on_ = on;
    Changed.fire(TData(on_ ? 1 : 0));
  }

  std::unique_ptr<platform::Control> led_;
  bool on_ = false;
};

}  // namespace zelmo
