#pragma once
// The schedule of the timers that tick on the wall clock's second, shared by every backend:
// the backend wakes once, a few milliseconds after each second boundary of the local clock,
// asks which timers are due, re-arms its one wake from the clock it has just read, and then
// runs their ticks, so every second timer changes in the same pass of the event loop.
//
// The wall clock may step (a time server, a new time zone, summer time) and jumps across a
// suspend; the wake is measured on the backend's steady clock, so a step is seen at the
// wake already armed. Each timer therefore ticks once for every second the wall clock has
// entered since its last tick: a wake in a second already ticked (the clock went back, or
// the wake came early) only re-arms, a wake late in a new second (the clock went forward,
// or the computer slept) ticks at once, and the wake after it is on the boundary again.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Services.h"

namespace zelmo::platform {

// Both clocks read at one moment: the wall clock, in milliseconds from a fixed day, and a
// steady clock that never steps, in milliseconds from any origin. The wall clock may be the
// local time the user sees or universal time: every time zone's offset is a whole number of
// seconds, so both change their second at the same moments.
struct ClockReading {
  int64_t wallMs = 0;
  int64_t steadyMs = 0;
};

class SecondBeat {
 public:
  using Id = uint64_t;

  // The first tick of a FirstTick::AboutASecond timer falls on the first boundary at least
  // that long after its start.
  static constexpr int64_t kAboutASecondMs = 500;

  static int64_t secondOf(int64_t wallMs);
  // From the reading to the wake of the next boundary, pastBoundaryMs after it.
  static int64_t msToWake(int64_t wallMs, int64_t pastBoundaryMs);

  Id add(FirstTick first, std::function<void()> onTick);
  void remove(Id id) { timers_.erase(id); }

  // False when the timer was running already: then nothing changes.
  bool start(Id id, const ClockReading& now);
  void stop(Id id) { timers_.at(id).running = false; }
  bool anyRunning() const;

  // The running timers due at this wake, in the order they were made, each marked as
  // ticked for the second the reading lies in.
  std::vector<Id> due(const ClockReading& now);

  // Runs the timer's tick unless it was stopped or removed by an earlier tick of the pass.
  void tick(Id id);

 private:
  struct Entry {
    FirstTick first = FirstTick::NextSecond;
    std::function<void()> onTick;
    bool running = false;
    bool waitsFirst = false;
    int64_t lastSecond = 0;
    int64_t startSteadyMs = 0;
  };

  Id nextId_ = 1;
  std::map<Id, Entry> timers_;
};

// A backend's one wake for all its second timers: the backend reads its clocks and arms its
// system timer; the wake, the timers and their schedule are the same everywhere.
class SecondWake {
 public:
  explicit SecondWake(int64_t pastBoundaryMs) : pastBoundaryMs_(pastBoundaryMs) {}
  virtual ~SecondWake() = default;
  SecondWake(const SecondWake&) = delete;
  SecondWake& operator=(const SecondWake&) = delete;

  // Created stopped; the wake must outlive it.
  std::unique_ptr<Timer> create(FirstTick first, std::function<void()> onTick);

  // The system timer came: re-armed before the ticks run, so that a tick that waits in a
  // nested loop (a message box) lets the next wakes come.
  void wake();

 protected:
  virtual ClockReading read() const = 0;
  virtual void arm(int64_t ms) = 0;
  virtual void disarm() = 0;

 private:
  class BeatTimer;

  void realign(const ClockReading& now);

  int64_t pastBoundaryMs_;
  SecondBeat beat_;
};

}  // namespace zelmo::platform
