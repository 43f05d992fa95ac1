#pragma once
// A group box: the frame and caption of a panel, and the parent of its controls.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class GroupBox {
 public:
  GroupBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : box_(windows.createGroupBox(parent)), points_(*box_) {
    applyLook(*box_, look);
  }

  platform::Container& container() { return *box_; }
  ControlPoints& points() { return points_; }

 private:
  std::unique_ptr<platform::Container> box_;
  ControlPoints points_;
};

}  // namespace zelmo::kinds
