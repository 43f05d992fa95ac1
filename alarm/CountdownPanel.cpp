#include "alarm/CountdownPanel.h"

#include "components/kinds/Palette.h"

namespace zelmo {

using namespace palette;

namespace {
const platform::EditStyle kReadOnlyCentred{
    .readOnly = true, .align = platform::Align::Center, .sunkenBorder = true};
}  // namespace

// Until the first refresh the display names zero days, hours and minutes, a line that a
// refresh never produces: it leaves out zero units and always names the seconds.
CountdownPanel::CountdownPanel(platform::Windows& windows, platform::Container& parent,
                               const ErrorBox& errorBox)
    : box_(windows, parent, {{5, 60, 181, 50}, kLightBlue, bold8(), "До звонка осталось:"}),
      display_(windows, box_.container(),
               {{4, 20, 172, 20}, kPaleGreen, font(8, true, kRed), "0 дней 0 часов 0 минут"},
               kReadOnlyCentred),
      countdownText_(errorBox) {
  connect(countdownText_.Remaining, Remaining);
  connect(countdownText_.Text, display_.SetText);
}

}  // namespace zelmo
