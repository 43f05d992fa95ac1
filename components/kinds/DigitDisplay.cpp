#include "components/kinds/THILedNumber.h"

#include "components/kinds/SevenSegment.h"

namespace zelmo {

THILedNumber::THILedNumber(platform::Windows& windows, platform::Container& parent,
                           const Look& look, platform::Color lit)
    : display_(windows.createPainted(parent)),
      lit_(lit),
      background_(look.background),
      text_(look.caption) {
  applyLook(*display_, look);
  display_->onPaint(
      [this](platform::Canvas& canvas) { drawSevenSegment(canvas, text_, lit_, background_); });
}

void THILedNumber::show(std::string text) {
  text_ = std::move(text);
  display_->repaint();
}

}  // namespace zelmo
