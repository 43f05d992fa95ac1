#pragma once
// A group box: the frame and caption of a panel, and the parent of its controls.

#include "controls/Control.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class GroupBox : public Control<platform::Container> {
 public:
  GroupBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : Control(windows.createGroupBox(parent), look) {}

  platform::Container& container() { return native(); }
};

}  // namespace zelmo::controls
