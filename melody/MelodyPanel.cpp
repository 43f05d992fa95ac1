/*
 * Builds a titled frame with the name list inside it; the list needs the frame's container, so
 * frame_ must be declared before names_.
 */
#include "melody/MelodyPanel.h"

#include "controls/Palette.h"

namespace zelmo {

using namespace palette;

MelodyPanel::MelodyPanel(platform::Windows& windows, platform::Container& parent)
    : frame_(windows, parent,
             {{208, 5, 196, 50}, kLightBlue, regular8(), "Выбор мелодии будильника"}),
      names_(windows, frame_.container(), {{8, 14, 180, 30}, kPaleGreen, bold8(), ""}) {
  names_.describe("", "Мелодия, которую играет будильник.");
}

}  // namespace zelmo
