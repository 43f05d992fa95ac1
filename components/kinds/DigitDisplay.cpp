/*
 * Keeps the text to show and draws it as segments whenever the surface asks to be painted,
 * starting with the caption of the look.
 */
#include "components/kinds/DigitDisplay.h"

#include "components/kinds/SevenSegment.h"

namespace zelmo::kinds {

DigitDisplay::DigitDisplay(platform::Windows& windows, platform::Container& parent,
                           const Look& look, platform::Color lit)
    : display_(windows.createPainted(parent)),
      lit_(lit),
      background_(look.background),
      text_(look.caption) {
  applyLook(*display_, look);
  display_->onPaint(
      [&](platform::Canvas& canvas) { drawSevenSegment(canvas, text_, lit_, background_); });
}

// The text is stored before the repaint is requested, because the paint handler reads text_ when
// it runs.
void DigitDisplay::show(std::string text) {
  text_ = std::move(text);
  display_->repaint();
}

}  // namespace zelmo::kinds
