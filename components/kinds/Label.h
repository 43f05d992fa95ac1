/*
 * Creates a text control in the parent, applies the look and keeps ownership, while ControlPoints
 * works on the same control.
 */
#pragma once
// A static text; SetText replaces it.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class Label : public ControlPoints {
 public:
  Label(platform::Windows& windows, platform::Container& parent, const Look& look,
        const platform::LabelStyle& style)
      : Label(windows.createLabel(parent, style), look) {}

 private:
  // The base is initialised first, while the parameter still owns the control; moving the pointer
  // afterwards leaves the control at the same address.
  Label(std::unique_ptr<platform::Control> label, const Look& look)
      : ControlPoints(*label), label_(std::move(label)) {
    applyLook(*label_, look);
  }

  std::unique_ptr<platform::Control> label_;
};

}  // namespace zelmo::kinds
