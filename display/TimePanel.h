#pragma once
// The current time panel "Текущее время": the local time as large text or on seven-segment
// digits, as the digit style chooses, with the date underneath (covered by the time).

#include <optional>

#include "controls/DigitDisplay.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "core/LocalTime.h"

namespace zelmo {

enum class DigitStyle { Text, SevenSegment };

class TimePanel {
 public:
  TimePanel(platform::Windows& windows, platform::Container& parent);

  // The time in the style chosen, raised above the other one.
  void show(const LocalTime& now, DigitStyle style);

 private:
  controls::GroupBox frame_;
  controls::Label dateLabel_;
  controls::Label timeLabel_;
  controls::DigitDisplay digits_;
  // The style raised last: raising again what is on top already costs the window system a
  // restacking and a repaint every second.
  std::optional<DigitStyle> raised_;
};

}  // namespace zelmo
