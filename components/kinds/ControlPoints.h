#pragma once
// The points every control offers: set background colour (an integer colour, red in the
// low byte), set caption or content (written as text), and raise to the top of its siblings.

#include "components/core/Points.h"
#include "components/platform/Controls.h"

namespace zelmo {

class ControlPoints {
 public:
  // inputs
  Input SetColor{[&](Value& v) { control_.setBackground(v.toInteger()); }};
  Input SetText{[&](Value& v) { control_.setText(v.toText()); }};
  Input Raise{[&](Value&) { control_.raiseToTop(); }};

  explicit ControlPoints(platform::Control& control) : control_(control) {}

 private:
  platform::Control& control_;
};

}  // namespace zelmo
