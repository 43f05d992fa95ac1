// The countdown and the ringing across a change of summer time, on the virtual clock with
// the time zone rules of the system (its tzdata, read through the POSIX backend): Berlin
// changes at 02:00 and 03:00, São Paulo changed at midnight until 2019, Moscow keeps one
// offset all year.

#include <gtest/gtest.h>
#include <time.h>

#include "WindowOnTestPlatform.h"
#include "platform/posix/LocalZone.h"
#include "tests/options/ScopedEnvironment.h"

namespace zelmo {
namespace {

constexpr platform::Color kRingingLink = platform::Color::fromPacked(255);

// The time zone of the test, for the process (tzset reads TZ afresh).
class Zone {
 public:
  explicit Zone(const char* name) {
    tz_.set(name);
    ::tzset();
  }
  ~Zone() { ::tzset(); }

 private:
  testing::ScopedEnvironment tz_{"TZ"};
};

struct ZoneCase {
  const char* name;
  const char* zone;
  LocalTime now;          // on a whole second, when "СТАРТ" is pressed
  LocalTime alarm;        // the moment set in the pickers
  const char* firstLine;  // the countdown at the first tick, a second later; empty: not looked at
  int ringsAfter;         // seconds from "СТАРТ" to the first ringing tick
};

void PrintTo(const ZoneCase& c, std::ostream* out) {
  *out << c.name;
}

// Half a second past a whole second: the lines do not depend on a hair below a second.
constexpr ZoneCase kCases[] = {
    {"Berlin, spring: across the skipped hour",
     "Europe/Berlin",
     {2024, 3, 31, 1, 59, 50},
     {2024, 3, 31, 3, 0, 10, 500},
     "   19 секунд",
     21},
    {"Berlin, spring: a moment in the skipped hour rings at its end",
     "Europe/Berlin",
     {2024, 3, 31, 1, 59, 50},
     {2024, 3, 31, 2, 30, 0, 500},
     "",
     10},
    {"Berlin, autumn: across the repeated hour",
     "Europe/Berlin",
     {2024, 10, 27, 2, 59, 50},
     {2024, 10, 27, 3, 0, 10, 500},
     " 1 час  19 секунд",
     3621},
    {"Berlin, autumn: a moment of the repeated hour already passed rings at its second showing",
     "Europe/Berlin",
     {2024, 10, 27, 2, 59, 0},
     {2024, 10, 27, 2, 30, 0, 500},
     "  30 минут 59 секунд",
     1861},
    {"Berlin, autumn: a moment of the repeated hour still ahead rings at its first showing",
     "Europe/Berlin",
     {2024, 10, 27, 2, 10, 0},
     {2024, 10, 27, 2, 30, 0, 500},
     "  19 минут 59 секунд",
     1201},
    {"Sao Paulo, spring: across the skipped hour at midnight",
     "America/Sao_Paulo",
     {2018, 11, 3, 23, 59, 50},
     {2018, 11, 4, 1, 0, 10, 500},
     "   19 секунд",
     21},
    {"Sao Paulo, spring: a moment at the skipped midnight",
     "America/Sao_Paulo",
     {2018, 11, 3, 23, 59, 50},
     {2018, 11, 4, 0, 30, 0, 500},
     "",
     10},
    {"Sao Paulo, autumn: across the repeated hour before midnight",
     "America/Sao_Paulo",
     {2018, 2, 17, 23, 59, 50},
     {2018, 2, 18, 0, 0, 10, 500},
     " 1 час  19 секунд",
     3621},
    {"Moscow, on Berlin's spring night: no change",
     "Europe/Moscow",
     {2024, 3, 31, 1, 59, 50},
     {2024, 3, 31, 3, 0, 10, 500},
     " 1 час  19 секунд",
     3621},
    {"Moscow, on Berlin's autumn night: no change",
     "Europe/Moscow",
     {2024, 10, 27, 2, 59, 50},
     {2024, 10, 27, 3, 0, 10, 500},
     "   19 секунд",
     21},
};

class SummerTime : public WindowOnTestPlatform, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(SummerTime, TheCountdownIsTheTimeThatWillReallyPassAndTheAlarmRingsOnce) {
  const ZoneCase& c = GetParam();
  const Zone zone(c.zone);
  test.clock.setZone(posix::utcOffsetAt);
  test.clock.setNow(c.now);
  test.windows.pickerStart = test.clock.now();
  run();
  TestControl& link = control(ControlType::FlatButton, "Dudazo-Zazoz");
  setAlarm(c.alarm);
  button("СТАРТ").click();
  const int64_t armed = test.clock.instantNow();

  test.clock.advance(1000);
  if (*c.firstLine) {
    EXPECT_EQ(countdown().text, c.firstLine);
  }
  while (link.background != kRingingLink && test.clock.instantNow() - armed < 2 * 3600 * 1000)
    test.clock.advance(1000);
  EXPECT_EQ((test.clock.instantNow() - armed) / 1000, c.ringsAfter);
  // Once ringing it rings on: the moment is not taken for its other showing.
  const std::string lastLine = countdown().text;
  for (int second = 0; second < 5; ++second) {
    const platform::Color before = link.background;
    test.clock.advance(1000);
    EXPECT_NE(link.background, before) << "a ringing tick flips the link, " << second;
    EXPECT_EQ(countdown().text, lastLine);
  }
}

INSTANTIATE_TEST_SUITE_P(ZonesOfTheSystem, SummerTime, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) {
                           return "ZoneCase" + std::to_string(info.index);
                         });

// The clock itself as the zone's rules make it: the hour skipped and the hour shown twice.
TEST(SummerTimeClock, TheVirtualClockFollowsTheZonesRules) {
  const Zone zone("Europe/Berlin");
  testing::VirtualClock clock;
  clock.setZone(posix::utcOffsetAt);
  clock.setNow({2024, 3, 31, 1, 59, 59});
  clock.advance(1000);
  EXPECT_EQ(clock.now().hour, 3) << "02:00 to 02:59 never shows";
  clock.setNow({2024, 10, 27, 2, 59, 59});
  const int64_t firstShowing = clock.instantNow();
  clock.advance(1000);
  EXPECT_EQ(clock.now().hour, 2) << "02:00 shows again";
  EXPECT_EQ(clock.utcOffsetAt(firstShowing) - clock.utcOffsetAt(clock.instantNow()), 3600000);
}

}  // namespace
}  // namespace zelmo
