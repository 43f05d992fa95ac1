#pragma once
// The current time panel "Текущее время": once a second it shows the local time as large
// text or on seven-segment digits, as the digit style chooses, and the date underneath.

#include "components/core/Points.h"
#include "components/kinds/THIGroupBox.h"
#include "components/kinds/THIHub.h"
#include "components/kinds/THIIndexToChanel.h"
#include "components/kinds/THILabel.h"
#include "components/kinds/THILedNumber.h"
#include "components/kinds/THIStrPart.h"
#include "components/kinds/THITimer.h"
#include "components/platform/Platform.h"

namespace zelmo {

class TClassChildGroupBox_DEFD3C {
 public:
  // inputs
  Input ShowTime{[this](TData& v) { tickFanOut.Event(v); }};
  // data points
  DataIn TimeText;    // 0: the time source's text "D.M.Y  h:m:s"
  DataIn DigitStyle;  // 1: 0 for text, 1 for seven-segment digits

  TClassChildGroupBox_DEFD3C(platform::Windows& windows, platform::Timers& timers,
                             platform::Container& parent);

 private:
  THIGroupBox frame;
  THILabel dateLabel;
  THILabel timeLabel;
  THILedNumber digits;
  THITimer displayTimer;
  THIHub tickFanOut{2};
  THIStrPart firstSpace{' ', THIStrPart::Missing::FireNothing};
  THIIndexToChanel styleSelector{2};
  THIHub textChannel{2};
  THIHub digitChannel{2};
};

}  // namespace zelmo
