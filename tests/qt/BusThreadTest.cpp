// The threads that open a session bus, counted so that the end of the program waits for the
// last of them, and no longer than its bound.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/qt/BusThreads.h"

namespace zelmo::qt::testing {
namespace {

TEST(BusThread, TheEndWaitsForTheLastOneUpToItsBound) {
  EXPECT_TRUE(BusThread::noneWithin(0)) << "none runs";
  std::promise<void> counted;
  std::promise<void> released;
  std::thread opening([&counted, done = released.get_future()] {
    const BusThread thread;
    counted.set_value();
    done.wait();
  });
  counted.get_future().wait();
  EXPECT_FALSE(BusThread::noneWithin(20)) << "one still runs when the bound is over";
  released.set_value();
  EXPECT_TRUE(BusThread::noneWithin(60000)) << "its end is waited for";
  opening.join();
}

}  // namespace
}  // namespace zelmo::qt::testing
