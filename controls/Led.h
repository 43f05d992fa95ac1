#pragma once
// The two-state indicator: off at start; only its state is used, and what follows a change
// of it is up to its owner.

#include "controls/Control.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class Led : public Control<platform::Control> {
 public:
  Led(platform::Windows& windows, platform::Container& parent, const Look& look)
      : Control(windows.createIndicator(parent), look) {}

  // Reverses the state; returns the new one.
  bool flip() { return on_ = !on_; }
  // Turns an indicator that is on off; true when it was on, so that the state changed.
  bool switchOff() { return std::exchange(on_, false); }

 private:
  bool on_ = false;
};

}  // namespace zelmo::controls
