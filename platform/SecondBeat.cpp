/*
 * Turns one re-armed wake into the ticks of many timers. SecondWake reads both clocks, SecondBeat
 * marks and lists the timers due, the wake is armed anew, and then the listed ticks run by id.
 * Each BeatTimer is a handle that refers back to its SecondWake, which is disarmed once no timer
 * runs.
 */
#include "platform/SecondBeat.h"

namespace zelmo::platform {
namespace {

// Rounds towards minus infinity for a positive b, where plain division rounds towards zero: -1 by
// 1000 gives -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int64_t SecondBeat::secondOf(int64_t wallMs) {
  return floorDiv(wallMs, 1000);
}

// At 12345 with 5 past the boundary this gives 1000 - 345 + 5 = 660, a wake at 13005; exactly on a
// boundary it waits a whole second more.
int64_t SecondBeat::msToWake(int64_t wallMs, int64_t pastBoundaryMs) {
  return 1000 - (wallMs - secondOf(wallMs) * 1000) + pastBoundaryMs;
}

SecondBeat::Id SecondBeat::add(FirstTick first, std::function<void()> onTick) {
  const Id id = nextId_++;
  timers_[id] = Entry{first, std::move(onTick)};
  return id;
}

bool SecondBeat::start(Id id, const ClockReading& now) {
  Entry& entry = timers_.at(id);
  if (entry.running) return false;
  entry.running = true;
  entry.lastSecond = secondOf(now.wallMs);  // the next tick is a later second
  entry.waitsFirst = entry.first == FirstTick::AboutASecond;
  entry.startSteadyMs = now.steadyMs;
  return true;
}

bool SecondBeat::anyRunning() const {
  for (const auto& [id, entry] : timers_)
    if (entry.running) return true;
  return false;
}

std::vector<SecondBeat::Id> SecondBeat::due(const ClockReading& now) {
  const int64_t second = secondOf(now.wallMs);
  // Where the boundary just passed lies on the steady clock.
  const int64_t boundarySteadyMs = now.steadyMs - (now.wallMs - second * 1000);
  std::vector<Id> ids;
  for (auto& [id, entry] : timers_) {
    // Compared for difference, not for being later, so timers go on ticking after the clock is set
    // back.
    if (!entry.running || entry.lastSecond == second) continue;
    // Measured on the steady clock: a timer started 300 ms before a boundary skips it and ticks at
    // the next, 1300 ms after its start.
    if (entry.waitsFirst && boundarySteadyMs - entry.startSteadyMs < kAboutASecondMs) continue;
    entry.lastSecond = second;
    entry.waitsFirst = false;
    ids.push_back(id);
  }
  return ids;
}

void SecondBeat::tick(Id id) {
  const auto it = timers_.find(id);
  if (it == timers_.end() || !it->second.running || !it->second.onTick) return;
  // A copy: the tick may remove its own timer.
  const std::function<void()> onTick = it->second.onTick;
  onTick();
}

class SecondWake::BeatTimer final : public Timer {
 public:
  BeatTimer(SecondWake& wake, SecondBeat::Id id) : wake_(wake), id_(id) {}
  ~BeatTimer() override {
    wake_.beat_.remove(id_);
    if (!wake_.beat_.anyRunning()) wake_.disarm();
  }

  void start() override {
    // Asked before the start below, which would itself make the answer true.
    const bool armed = wake_.beat_.anyRunning();
    const ClockReading now = wake_.read();
    // An armed wake is already at the next boundary, or just past the one now passed:
    // arming it again would lose that tick of the other timers.
    if (wake_.beat_.start(id_, now) && !armed) wake_.realign(now);
  }
  void stop() override {
    wake_.beat_.stop(id_);
    if (!wake_.beat_.anyRunning()) wake_.disarm();
  }

 private:
  SecondWake& wake_;
  SecondBeat::Id id_;
};

std::unique_ptr<Timer> SecondWake::create(FirstTick first, std::function<void()> onTick) {
  return std::make_unique<BeatTimer>(*this, beat_.add(first, std::move(onTick)));
}

void SecondWake::wake() {
  const ClockReading now = read();
  const std::vector<SecondBeat::Id> ids = beat_.due(now);
  realign(now);
  for (SecondBeat::Id id : ids) beat_.tick(id);
}

void SecondWake::realign(const ClockReading& now) {
  if (beat_.anyRunning())
    arm(SecondBeat::msToWake(now.wallMs, pastBoundaryMs_));
  else
    disarm();
}

}  // namespace zelmo::platform
