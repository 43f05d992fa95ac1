#pragma once
// A one-line edit field; setText replaces its content.

#include "controls/Control.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class EditField : public Control<platform::Control> {
 public:
  EditField(platform::Windows& windows, platform::Container& parent, const Look& look,
            const platform::EditStyle& style)
      : Control(windows.createEdit(parent, style), look) {}
};

}  // namespace zelmo::controls
