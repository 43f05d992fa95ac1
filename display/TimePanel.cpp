#include "display/TimePanel.h"

#include "components/kinds/Palette.h"

namespace zelmo {

using namespace palette;

namespace {
const platform::LabelStyle kCentredFixed{.autoSize = false, .align = platform::Align::Center};
}

TimePanel::TimePanel(platform::Windows& windows, platform::Timers& timers,
                     platform::Container& parent)
    : frame_(windows, parent, {{5, 5, 163, 50}, kLightBlue, bold8(), "Текущее время"}),
      dateLabel_(windows, frame_.container(), {{5, 12, 145, 20}, kLightBlue, bold8(), ""},
                 kCentredFixed),
      timeLabel_(windows, frame_.container(),
                 {{5, 12, 155, 35}, kLightBlue, font(24, true, kYellow), ""}, kCentredFixed),
      digits_(windows, frame_.container(), {{4, 18, 155, 25}, kLightBlue, {}, "88"}, kNavy),
      displayTimer_(timers, platform::FirstTick::NextSecond, kinds::Timer::Starts::Running) {
  connect(displayTimer_.Tick, tickFanOut_.Event);
  connect(tickFanOut_.Out[0], firstSpace_.Split);
  connect(firstSpace_.Text, TimeText);
  connect(firstSpace_.Left, dateLabel_.SetText);
  connect(firstSpace_.Right, styleSelector_.Route);
  connect(styleSelector_.Index, DigitStyle);
  connect(styleSelector_.Channel[0], textChannel_.Event);
  connect(styleSelector_.Channel[1], digitChannel_.Event);
  connect(textChannel_.Out[0], timeLabel_.SetText);
  connect(textChannel_.Out[1], timeLabel_.Raise);
  connect(digitChannel_.Out[0], digits_.SetText);
  connect(digitChannel_.Out[1], digits_.Raise);
}

}  // namespace zelmo
