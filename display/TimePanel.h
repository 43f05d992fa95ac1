#pragma once
// The current time panel "Текущее время": once a second it shows the local time as large
// text or on seven-segment digits_, as the digit style chooses, and the date underneath.

#include "components/core/Points.h"
#include "components/kinds/DigitDisplay.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/GroupBox.h"
#include "components/kinds/IndexToChannel.h"
#include "components/kinds/Label.h"
#include "components/kinds/TextPart.h"
#include "components/kinds/Timer.h"
#include "components/platform/Platform.h"

namespace zelmo {

class TimePanel {
 public:
  // inputs
  Input ShowTime{[&](Value& v) { tickFanOut_.Event(v); }};
  // data points
  DataIn TimeText;    // 0: the time source's text "D.M.Y  h:m:s"
  DataIn DigitStyle;  // 1: 0 for text, 1 for seven-segment digits_

  TimePanel(platform::Windows& windows, platform::Timers& timers, platform::Container& parent);

 private:
  kinds::GroupBox frame_;
  kinds::Label dateLabel_;
  kinds::Label timeLabel_;
  kinds::DigitDisplay digits_;
  kinds::Timer displayTimer_;
  kinds::FanOut tickFanOut_{2};
  kinds::TextPart firstSpace_{' ', kinds::TextPart::Missing::FireNone};
  kinds::IndexToChannel styleSelector_{2};
  kinds::FanOut textChannel_{2};
  kinds::FanOut digitChannel_{2};
};

}  // namespace zelmo
