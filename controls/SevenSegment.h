#pragma once
// Seven-segment digits drawn on a canvas: right-aligned cells of width H*6/10 with 3-pixel
// gaps, only the lit segments drawn. Cells that fall left of the control are clipped.

#include <string>

#include "platform/Controls.h"

namespace zelmo::controls {

void drawSevenSegment(platform::Canvas& canvas, const std::string& text, platform::Color lit,
                      platform::Color background);

}  // namespace zelmo::controls
