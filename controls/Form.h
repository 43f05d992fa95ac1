#pragma once
// The main window as its owner holds it: created hidden at its place and outer size; its
// outer width and height are changed with the left and top edges kept; closing it, which
// is never refused, is told through closing.

#include <memory>

#include "controls/Control.h"
#include "core/Event.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class Form : public Control<platform::MainWindow> {
 public:
  Form(platform::Windows& windows, platform::Point place, const Look& look);

  Event<> closing;

  void show() { native().show(); }
  void setOuterWidth(int pixels) { native().setOuterSize(pixels, native().outerHeight()); }
  void setOuterHeight(int pixels) { native().setOuterSize(native().outerWidth(), pixels); }
  platform::MainWindow& window() { return native(); }
};

}  // namespace zelmo::controls
