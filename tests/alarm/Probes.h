#pragma once
// The remaining time that a given set of counts stands for.

namespace zelmo::alarmtest {

// Days left for whole counts, plus half a second, as a tick between two seconds sees it.
inline double remainingFor(int days, int hours, int minutes, int seconds) {
  return days + (hours * 3600 + minutes * 60 + seconds + 0.5) / 86400.0;
}

}  // namespace zelmo::alarmtest
