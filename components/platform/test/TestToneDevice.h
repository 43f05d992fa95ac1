#pragma once
// A tone device that records what the player asks of it: each tone or silent wait with
// its frequency (0 for silence), its duration and its start on the device's own virtual
// clock. After `limit` records it holds the player until Stop (or a higher limit), so tests
// see a fixed number.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "components/platform/Tones.h"

namespace zelmo::testing {

struct ToneRecord {
  int hz;  // 0 for a silent wait
  int ms;
  int64_t startMs;  // on the device's virtual clock, from the first session's start
  bool operator==(const ToneRecord&) const = default;
};

class TestToneDevice : public platform::ToneDevice {
 public:
  explicit TestToneDevice(size_t limit = 64) : limit_(limit) {}

  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;

  std::vector<ToneRecord> records() const;
  int sessionsOpened() const;
  int sessionsOpen() const;
  // Waits (in real time, bounded) until at least n records are there; false on timeout.
  bool waitForRecords(size_t n) const;
  void setLimit(size_t limit);

 private:
  class Session;
  void record(int hz, int ms, const platform::StopSignal& stop);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<ToneRecord> records_;
  size_t limit_;
  int64_t clockMs_ = 0;
  int opened_ = 0;
  int open_ = 0;
};

}  // namespace zelmo::testing
