#pragma once
// A standard check box, cleared at start. A change that the user makes is told through
// changed with the new state; one that the program makes with setChecked calls no handler.

#include "controls/Control.h"
#include "core/Event.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class CheckBox : public Control<platform::CheckBox> {
 public:
  CheckBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : Control(windows.createCheckBox(parent), look) {
    native().onChange([&](int state) { changed(state != 0); });
  }

  Event<bool> changed;

  bool isChecked() const { return native().isChecked(); }
  void setChecked(bool checked) { native().setChecked(checked); }
};

}  // namespace zelmo::controls
