#pragma once
// A static text.

#include "controls/Control.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class Label : public Control<platform::Control> {
 public:
  Label(platform::Windows& windows, platform::Container& parent, const Look& look,
        const platform::LabelStyle& style)
      : Control(windows.createLabel(parent, style), look) {}
};

}  // namespace zelmo::controls
