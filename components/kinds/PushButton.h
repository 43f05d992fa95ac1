#pragma once
// A standard push button; a click of the user fires Click with an empty value.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class PushButton : public ControlPoints {
 public:
  // outputs
  Output Click;

  PushButton(platform::Windows& windows, platform::Container& parent, const Look& look)
      : PushButton(windows.createPushButton(parent), look) {}

 protected:
  PushButton(std::unique_ptr<platform::Button> button, const Look& look)
      : ControlPoints(*button), button_(std::move(button)) {
    applyLook(*button_, look);
    button_->onClick([&] { Click.fire(); });
  }

 private:
  std::unique_ptr<platform::Button> button_;
};

// A flat button with a one-pixel frame in its frame colour.
class FlatButton : public PushButton {
 public:
  FlatButton(platform::Windows& windows, platform::Container& parent, const Look& look,
             platform::Color frame)
      : PushButton(windows.createFlatButton(parent, frame), look) {}
};

}  // namespace zelmo::kinds
