#include "controls/DigitDisplay.h"

#include "controls/SevenSegment.h"

namespace zelmo::controls {

DigitDisplay::DigitDisplay(platform::Windows& windows, platform::Container& parent,
                           const Look& look, platform::Color lit)
    : Control(windows.createPainted(parent), look),
      lit_(lit),
      background_(look.background),
      text_(look.caption) {
  native().onPaint(
      [&](platform::Canvas& canvas) { drawSevenSegment(canvas, text_, lit_, background_); });
}

void DigitDisplay::show(std::string text) {
  text_ = std::move(text);
  native().repaint();
}

}  // namespace zelmo::controls
