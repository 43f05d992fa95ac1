#pragma once
// A tone device that records what the player asks of it: each tone or silent wait with
// its frequency (0 for silence), its duration and its start on the device's own virtual
// clock. After `limit` records it holds the player until Stop (or a higher limit), so tests
// see a fixed number. It can also hang as a real device may: one session held when it
// first reaches the device, or inside its first tone or wait, whatever its stop says, until
// the test lets it go.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Tones.h"

namespace zelmo::testing {

struct ToneRecord {
  int hz;  // 0 for a silent wait
  int ms;
  int64_t startMs;  // on the device's virtual clock, from the first session's start
  bool operator==(const ToneRecord&) const = default;
};

class TestToneDevice : public platform::ToneDevice {
 public:
  enum class Stall {
    Opening,  // before its first tone, where a real session opens its device
    Writing,  // inside its first tone or wait, once it is recorded
  };

  explicit TestToneDevice(size_t limit = 64) : limit_(limit) {}
  // Lets a hanging session go and waits (in real time, bounded) until every session is
  // closed, so that a player thread that ends late never touches a device that is gone.
  ~TestToneDevice() override;

  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;

  std::vector<ToneRecord> records() const;
  int sessionsOpened() const;
  int sessionsOpen() const;
  // Waits (in real time, bounded) until at least n records are there; false on timeout.
  bool waitForRecords(size_t n) const;
  // Waits (in real time, bounded) until no session is open; false on timeout.
  bool waitUntilClosed() const;
  void setLimit(size_t limit);

  // The next session opened hangs there until release().
  void stallNextSession(Stall where);
  // Waits (in real time, bounded) until a session hangs; false on timeout.
  bool waitUntilStalled() const;
  bool isStalled() const;
  void release();

 private:
  class Session;
  void record(int hz, int ms, const platform::StopSignal& stop);
  void hang();

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<ToneRecord> records_;
  size_t limit_;
  int64_t clockMs_ = 0;
  int opened_ = 0;
  int open_ = 0;
  std::optional<Stall> nextStall_;
  int hanging_ = 0;
  bool released_ = false;
};

}  // namespace zelmo::testing
