#include "display/TimePanel.h"

#include "controls/Palette.h"
#include "display/ShownTime.h"

namespace zelmo {

using namespace palette;

namespace {
const platform::LabelStyle kCentredFixed{.autoSize = false, .align = platform::Align::Center};
}

// Stacked in creation order: the date at the bottom, the time label over it, and the digits,
// "88" until the first time is shown, on top.
TimePanel::TimePanel(platform::Windows& windows, platform::Container& parent)
    : frame_(windows, parent, {{5, 5, 163, 50}, kLightBlue, bold8(), "Текущее время"}),
      dateLabel_(windows, frame_.container(), {{5, 12, 145, 20}, kLightBlue, bold8(), ""},
                 kCentredFixed),
      timeLabel_(windows, frame_.container(),
                 {{5, 12, 155, 35}, kLightBlue, font(24, true, kYellow), ""}, kCentredFixed),
      digits_(windows, frame_.container(), {{4, 18, 155, 25}, kLightBlue, {}, "88"}, kNavy) {}

void TimePanel::show(const LocalTime& now, DigitStyle style) {
  const ShownTime shown = shownTime(now);
  dateLabel_.setText(shown.date);
  if (style == DigitStyle::Text)
    timeLabel_.setText(shown.time);
  else
    digits_.show(shown.time);
  if (raised_ == style) return;
  if (style == DigitStyle::Text)
    timeLabel_.raise();
  else
    digits_.raise();
  raised_ = style;
}

}  // namespace zelmo
