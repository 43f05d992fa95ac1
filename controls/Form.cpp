#include "controls/Form.h"

namespace zelmo::controls {

// The caption is the window's text; the program icon and the place are set before it is
// ever shown, so that it appears where and as it should.
Form::Form(platform::Windows& windows, platform::Point place, const Look& look)
    : Control(windows.createMainWindow(), look) {
  native().setProgramIcon();
  native().setPosition(place.x, place.y);
  native().setOuterSize(look.bounds.width, look.bounds.height);
  native().onClose([&] { closing(); });
}

}  // namespace zelmo::controls
