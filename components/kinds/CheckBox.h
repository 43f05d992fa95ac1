#pragma once
// A standard check box, unchecked at start; a change by the user fires Changed with the
// new state, 1 ticked or 0 cleared. State answers the current state the same way.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class CheckBox : public ControlPoints {
 public:
  // inputs
  Input Check{[&](Value& v) { box_->setChecked(v.toInteger() != 0); }};
  // outputs
  Output Changed;
  // data points
  DataOut State{[&] { return Value(box_->isChecked() ? 1 : 0); }};

  CheckBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : CheckBox(windows.createCheckBox(parent), look) {}

  // A note shown while the pointer rests on the box.
  void setToolTip(const std::string& text) { box_->setToolTip(text); }

 private:
  CheckBox(std::unique_ptr<platform::CheckBox> box, const Look& look)
      : ControlPoints(*box), box_(std::move(box)) {
    applyLook(*box_, look);
    box_->onChange([&](int state) { Changed.fire(Value(state)); });
  }

  std::unique_ptr<platform::CheckBox> box_;
};

}  // namespace zelmo::kinds
