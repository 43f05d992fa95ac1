// The session that reaches its device at its first tone: the devices tried in order once,
// the first that opens used, silence without any, and none opened after a stop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tones/DeferredSession.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;
using platform::ToneSession;

// What the fake devices were asked, in order: "open A", "A beep 440", ...
using Log = std::vector<std::string>;

class LoggedSession : public ToneSession {
 public:
  LoggedSession(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void beep(int hz, int) override { log_.push_back(name_ + " beep " + std::to_string(hz)); }
  void sleep(int) override { log_.push_back(name_ + " sleep"); }

 private:
  std::string name_;
  Log& log_;
};

DeviceOpener device(const std::string& name, bool present, Log& log) {
  return [=, &log](const StopSignal&) -> std::unique_ptr<ToneSession> {
    log.push_back("open " + name);
    if (!present) return nullptr;
    return std::make_unique<LoggedSession>(name, log);
  };
}

TEST(DeferredSession, OpensTheFirstDeviceThereAtItsFirstToneOnly) {
  Log log;
  StopSignal stop;
  auto session = deferredSession(
      stop, {device("A", false, log), device("B", true, log), device("C", true, log)});
  EXPECT_TRUE(log.empty()) << "none is opened before the first tone";
  session->beep(440, 10);
  session->sleep(10);
  EXPECT_EQ(log, (Log{"open A", "open B", "B beep 440", "B sleep"}));
}

TEST(DeferredSession, WithoutADeviceOrAfterAStopItWaitsInSilence) {
  struct Case {
    const char* name;
    bool present;
    bool stopFirst;
    Log expected;
  } cases[] = {
      {"no device there", false, false, {"open A"}},
      {"stopped before the first tone", true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    StopSignal stop;
    auto session = deferredSession(stop, {device("A", c.present, log)});
    if (c.stopFirst) stop.raise();
    session->sleep(1);
    stop.raise();
    session->beep(440, 600000);  // the silent wait ends at the stop
    EXPECT_EQ(log, c.expected);
  }
}

}  // namespace
}  // namespace zelmo::tones::testing
