#include "display/TClassChildGroupBox_DEFD3C.h"

#include "components/kinds/Palette.h"

namespace zelmo {

using namespace palette;

namespace {
const platform::LabelStyle kCentredFixed{.autoSize = false, .align = platform::Align::Center};
}

TClassChildGroupBox_DEFD3C::TClassChildGroupBox_DEFD3C(platform::Windows& windows,
                                                       platform::Timers& timers,
                                                       platform::Container& parent)
    : frame(windows, parent, {{5, 5, 163, 50}, kLightBlue, bold8(), "Текущее время"}),
      dateLabel(windows, frame.container(), {{5, 12, 145, 20}, kLightBlue, bold8(), ""},
                kCentredFixed),
      timeLabel(windows, frame.container(),
                {{5, 12, 155, 35}, kLightBlue, font(24, true, kYellow), ""}, kCentredFixed),
      digits(windows, frame.container(), {{4, 18, 155, 25}, kLightBlue, {}, "88"}, kNavy),
      displayTimer(timers, 1000, THITimer::Starts::Running) {
  connect(displayTimer.Tick, tickFanOut.Event);
  connect(tickFanOut.Out[0], firstSpace.Split);
  connect(firstSpace.Text, TimeText);
  connect(firstSpace.Left, dateLabel.SetText);
  connect(firstSpace.Right, styleSelector.Route);
  connect(styleSelector.Index, DigitStyle);
  connect(styleSelector.Channel[0], textChannel.Event);
  connect(styleSelector.Channel[1], digitChannel.Event);
  connect(textChannel.Out[0], timeLabel.SetText);
  connect(textChannel.Out[1], timeLabel.Raise);
  connect(digitChannel.Out[0], digits.SetText);
  connect(digitChannel.Out[1], digits.Raise);
}

}  // namespace zelmo
