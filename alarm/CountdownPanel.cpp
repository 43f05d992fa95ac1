#include "alarm/CountdownPanel.h"

#include "alarm/CountdownText.h"
#include "controls/Palette.h"

namespace zelmo {

using namespace palette;

namespace {
const platform::EditStyle kReadOnlyCentred{
    .readOnly = true, .align = platform::Align::Center, .sunkenBorder = true};
}  // namespace

// Until the first refresh the display names zero days, hours and minutes, a line that a
// refresh never makes: it leaves out zero units and always names the seconds.
CountdownPanel::CountdownPanel(platform::Windows& windows, platform::Container& parent)
    : box_(windows, parent, {{5, 60, 181, 50}, kLightBlue, bold8(), "До звонка осталось:"}),
      display_(windows, box_.container(),
               {{4, 20, 172, 20}, kPaleGreen, font(8, true, kRed), "0 дней 0 часов 0 минут"},
               kReadOnlyCentred) {
  display_.describe("", "Сколько осталось до звонка.");
}

void CountdownPanel::refresh(double remainingDays) {
  display_.setText(countdownText(remainingDays));
}

void CountdownPanel::blank() {
  display_.setText("");
}

}  // namespace zelmo
