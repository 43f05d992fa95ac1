#pragma once
// A standard push button, and the flat button drawn in its own colours with a one-pixel
// frame; a click of the user is told through clicked.

#include "controls/Control.h"
#include "core/Event.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class PushButton : public Control<platform::Button> {
 public:
  PushButton(platform::Windows& windows, platform::Container& parent, const Look& look)
      : PushButton(windows.createPushButton(parent), look) {}

  Event<> clicked;

 protected:
  PushButton(std::unique_ptr<platform::Button> button, const Look& look)
      : Control(std::move(button), look) {
    native().onClick([&] { clicked(); });
  }
};

class FlatButton : public PushButton {
 public:
  FlatButton(platform::Windows& windows, platform::Container& parent, const Look& look,
             platform::Color frame)
      : PushButton(windows.createFlatButton(parent, frame), look) {}
};

}  // namespace zelmo::controls
