#pragma once
// A standard check box, unchecked at start; a change by the user fires Changed with the
// new state, 1 ticked or 0 cleared. State answers the current state the same way.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo {

class THICheckBox : public ControlPoints {
 public:
  // inputs
  Input Check{[this](TData& v) { box_->setChecked(v.toInteger() != 0); }};
  // outputs
  Output Changed;
  // data points
  DataOut State{[this] { return TData(box_->isChecked() ? 1 : 0); }};

  THICheckBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : THICheckBox(windows.createCheckBox(parent), look) {}

 private:
  THICheckBox(std::unique_ptr<platform::CheckBox> box, const Look& look)
      : ControlPoints(*box), box_(std::move(box)) {
    applyLook(*box_, look);
    box_->onChange([this](int state) { Changed.fire(TData(state)); });
  }

  std::unique_ptr<platform::CheckBox> box_;
};

}  // namespace zelmo
