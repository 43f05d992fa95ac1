#pragma once
// A wake-up alarm for tests: records each request as a line, "arm 2024-03-06 06:30:15.000",
// "ringing" or "disarm", in the order the program made them.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/WakeAlarm.h"

namespace zelmo::testing {

class TestWakeAlarm : public platform::WakeAlarm {
 public:
  void arm(const LocalTime& m) override {
    char line[48];
    std::snprintf(line, sizeof line, "arm %04d-%02d-%02d %02d:%02d:%02d.%03d", m.year, m.month,
                  m.day, m.hour, m.minute, m.second, m.millisecond);
    calls.emplace_back(line);
  }
  void ringing() override { calls.emplace_back("ringing"); }
  void disarm() override { calls.emplace_back("disarm"); }

  std::vector<std::string> calls;
};

}  // namespace zelmo::testing
