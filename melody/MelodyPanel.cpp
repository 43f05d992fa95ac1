#include "melody/TClassChildGroupBox_E71028.h"

#include "components/kinds/Palette.h"

namespace zelmo {

using namespace palette;

TClassChildGroupBox_E71028::TClassChildGroupBox_E71028(platform::Windows& windows,
                                                       platform::Container& parent)
    : frame(windows, parent,
            {{208, 5, 196, 50}, kLightBlue, regular8(), "Выбор мелодии будильника"}),
      names(windows, frame.container(), {{8, 14, 180, 30}, kPaleGreen, bold8(), ""}) {
  connect(names.Chosen, Chosen);
}

}  // namespace zelmo
