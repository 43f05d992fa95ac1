#pragma once
// A ringing notice for tests: records each call as a line, "ringing Утро (Григ) 2024-03-06
// 06:30:15" or "withdraw", in the order the program made them; chooseStop() acts as the
// user choosing the notice's "Стоп".

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/RingingNotice.h"

namespace zelmo::testing {

class TestRingingNotice : public platform::RingingNotice {
 public:
  void ringing(const std::string& melodyName, const LocalTime& m) override {
    char moment[32];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day,
                  m.hour, m.minute, m.second);
    calls.push_back("ringing " + melodyName + " " + moment);
  }
  void withdraw() override { calls.emplace_back("withdraw"); }
  void onStop(std::function<void()> handler) override { stop_ = std::move(handler); }

  void chooseStop() const {
    if (stop_) stop_();
  }

  std::vector<std::string> calls;

 private:
  std::function<void()> stop_;
};

}  // namespace zelmo::testing
