#pragma once
// What the alarm tests wire to the blocks: a data source that counts its pulls, an event
// recorder, and the remaining time that a given set of counts stands for.

#include <vector>

#include "components/core/Points.h"

namespace zelmo::alarmtest {

// Answers the value the test sets and counts how often it is asked.
struct Source {
  Value value;
  int pulls = 0;
  DataOut out{[&] {
    ++pulls;
    return value;
  }};
};

// Keeps every value fired into it.
struct Recorder {
  std::vector<Value> values;
  Input in{[&](Value& v) { values.push_back(v.head()); }};
};

// Days left for whole counts, plus half a second, as a tick between two seconds sees it.
inline double remainingFor(int days, int hours, int minutes, int seconds) {
  return days + (hours * 3600 + minutes * 60 + seconds + 0.5) / 86400.0;
}

}  // namespace zelmo::alarmtest
