#pragma once
// The seven-segment digit display: show() paints a text on it, lit segments in the lit
// colour, unlit ones not drawn.

#include <string>

#include "controls/Control.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class DigitDisplay : public Control<platform::Painted> {
 public:
  DigitDisplay(platform::Windows& windows, platform::Container& parent, const Look& look,
               platform::Color lit);

  void show(std::string text);

 private:
  platform::Color lit_;
  platform::Color background_;
  std::string text_;
};

}  // namespace zelmo::controls
