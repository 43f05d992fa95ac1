#pragma once
// How a control looks when it is created: one row of a layout table.

#include <string>

#include "platform/Controls.h"

namespace zelmo {

struct Look {
  platform::Rect bounds;
  platform::Color background = platform::rgb(255, 255, 255);
  platform::Font font;
  std::string caption;
};

// Applies a row of the layout table to a freshly created control.
inline void applyLook(platform::Control& control, const Look& look) {
  control.setFont(look.font);
  control.setBackground(look.background);
  control.setText(look.caption);
  control.setBounds(look.bounds);
}

}  // namespace zelmo
