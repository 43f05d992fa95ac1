/*
 * Creates a one-line edit control in its parent, gives it the common look and leaves the inherited
 * points to drive it.
 */
#pragma once
// A one-line edit field; SetText replaces its content.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class EditField : public ControlPoints {
 public:
  EditField(platform::Windows& windows, platform::Container& parent, const Look& look,
            const platform::EditStyle& style)
      : EditField(windows.createEdit(parent, style), look) {}

 private:
  // The base binds to *edit before the pointer moves into edit_; the move does not relocate the
  // control, so that reference stays valid.
  EditField(std::unique_ptr<platform::Control> edit, const Look& look)
      : ControlPoints(*edit), edit_(std::move(edit)) {
    applyLook(*edit_, look);
  }

  std::unique_ptr<platform::Control> edit_;
};

}  // namespace zelmo::kinds
