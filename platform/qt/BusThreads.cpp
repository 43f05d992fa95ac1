#include "platform/qt/BusThreads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zelmo::qt {

namespace {

struct Count {
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
};

// Never destroyed: a thread still running when the process ends counts itself out here.
Count& count() {
  static Count* const c = new Count;
  return *c;
}

}  // namespace

BusThread::BusThread() {
  std::lock_guard lock(count().mutex);
  ++count().running;
}

BusThread::~BusThread() {
  std::lock_guard lock(count().mutex);
  if (--count().running == 0) count().ended.notify_all();
}

bool BusThread::noneWithin(int ms) {
  std::unique_lock lock(count().mutex);
  return count().ended.wait_for(lock, std::chrono::milliseconds(ms),
                                [] { return count().running == 0; });
}

}  // namespace zelmo::qt
