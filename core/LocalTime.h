#pragma once

namespace zelmo {

// A local date and time as the system clock gives it.
struct LocalTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

}  // namespace zelmo
