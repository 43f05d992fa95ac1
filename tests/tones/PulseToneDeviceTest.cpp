// The sound server's device where no server answers: none there is passed by at once, one
// that accepts the connection and never answers holds the player only until the stop.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/tones/PulseToneDevice.h"
#include "tests/tones/AlsaChild.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;

// The server named for this process, put back at the end.
class ServerAddress {
 public:
  explicit ServerAddress(const std::string& address) {
    if (const char* old = std::getenv("PULSE_SERVER")) saved_ = old;
    ::setenv("PULSE_SERVER", address.c_str(), 1);
  }
  ~ServerAddress() {
    if (saved_.empty())
      ::unsetenv("PULSE_SERVER");
    else
      ::setenv("PULSE_SERVER", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

TEST(PulseToneDevice, NoServerIsPassedByAndTheSessionWaitsInSilence) {
  ScratchDir dir;
  ServerAddress none("unix:" + dir.path("no-server"));
  StopSignal stop;
  EXPECT_EQ(PulseToneDevice::tryOpen(stop), nullptr);
  auto session = PulseToneDevice().open(stop);
  ASSERT_TRUE(session);
  stop.raise();
  session->beep(440, 600000);
}

TEST(PulseToneDevice, AServerThatNeverAnswersHoldsThePlayerOnlyUntilTheStop) {
  ScratchDir dir;
  const std::string path = dir.path("mute-server");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  ServerAddress mute("unix:" + path);

  StopSignal stop;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop.raise();
  });
  // Returns once the stop is raised, well inside the connection's own bound.
  EXPECT_EQ(PulseToneDevice::tryOpen(stop), nullptr);
  EXPECT_TRUE(stop.isRaised()) << "it gave up before the stop, inside its bound of "
                               << PulseToneDevice::kConnectMs << " ms";
  stopper.join();
  ::close(listener);
}

}  // namespace
}  // namespace zelmo::tones::testing
