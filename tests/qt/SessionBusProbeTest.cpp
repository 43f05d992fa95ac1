// The look at the session bus before the toolkit starts: a bus that answers, one that takes
// the connection and never answers (a socket nobody reads, a bus daemon paused), none there,
// and addresses of kinds not looked at.

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PrivateBus.h"
#include "platform/posix/SessionBusProbe.h"
#include "tests/options/ScopedEnvironment.h"

namespace zelmo::qt::testing {
namespace {

using posix::BusAnswer;
using ::zelmo::testing::ScopedEnvironment;

constexpr int kDeadlineMs = 300;

// A socket that takes connections into its backlog and never reads them.
class MuteSocket {
 public:
  // Nothing here accepts: the kernel completes a client's connect from the backlog, so the client
  // is connected and then hears nothing. A failed bind or listen shows only in listening, which
  // the tests assert before probing.
  explicit MuteSocket(const std::string& path, bool abstract = false) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts after a zero byte, a path at the first byte. The zeroed struct
    // supplies that leading zero, and the one that ends a path.
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    // Both forms need one byte beyond the name: the leading zero or the ending one. The length
    // must be exact for an abstract socket, where every byte counts as part of the name: a
    // 19-character name gives 2 + 19 + 1 = 22 on Linux.
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 1));
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    listening =
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 8) == 0;
  }
  ~MuteSocket() { ::close(fd_); }
  bool listening = false;

 private:
  int fd_ = -1;
};

TEST(SessionBusProbe, TellsABusThatAnswersFromOneThatNeverDoes) {
  QTemporaryDir folder;
  const std::string mutePath = folder.filePath(QStringLiteral("mute")).toStdString();
  MuteSocket mute(mutePath);
  ASSERT_TRUE(mute.listening);
  // Abstract names live outside the temporary folder, so the process id keeps two runs at the same
  // time from claiming the same one.
  const std::string abstractName = "zelmo-probe-test-" + std::to_string(::getpid());
  MuteSocket abstractMute(abstractName, true);
  ASSERT_TRUE(abstractMute.listening);
  PrivateBus bus;
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
  const std::string busAddress = bus.address.toStdString();

  // Entries of an address list are split by semicolons and taken in order: a missing socket is
  // passed over, the first that connects decides, and a leading tcp entry gives Unchecked even
  // with a mute socket after it. The escaped case cuts "mute" off the path and adds "%6d%75te"; 6d
  // is m and 75 is u, so it names the same socket.
  struct Case {
    const char* name;
    std::string address;
    BusAnswer expected;
  } cases[] = {
      {"a bus daemon", busAddress, BusAnswer::Answers},
      {"a mute socket", "unix:path=" + mutePath, BusAnswer::Silent},
      {"a mute abstract socket", "unix:abstract=" + abstractName + ",guid=0123", BusAnswer::Silent},
      {"no socket there", "unix:path=/nonexistent/bus", BusAnswer::NotThere},
      {"one that is gone, then a bus daemon", "unix:path=/nonexistent/bus;" + busAddress,
       BusAnswer::Answers},
      {"an abstract socket nobody listens on", "unix:abstract=zelmo-no-such-bus",
       BusAnswer::NotThere},
      {"the first that takes the connection counts",
       "unix:path=/nonexistent/bus;unix:path=" + mutePath, BusAnswer::Silent},
      {"an escaped path", "unix:path=" + mutePath.substr(0, mutePath.size() - 4) + "%6d%75te",
       BusAnswer::Silent},
      {"another transport first", "tcp:host=localhost,port=1;unix:path=" + mutePath,
       BusAnswer::Unchecked},
      {"a broken escape", "unix:path=/tmp/%zz", BusAnswer::Unchecked},
      {"empty", "", BusAnswer::NotThere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(posix::probeBus(c.address, kDeadlineMs), c.expected) << c.address;
  }
  // Paused only after the loop, as cases there need this daemon to answer.
  bus.pause();
  EXPECT_EQ(posix::probeBus(busAddress, kDeadlineMs), BusAnswer::Silent) << "paused";
}

TEST(SessionBusProbe, AMuteSessionBusIsReplacedForThisRunAndSaidOnce) {
  QTemporaryDir folder;
  const std::string mutePath = folder.filePath(QStringLiteral("bus")).toStdString();
  MuteSocket mute(mutePath);
  ASSERT_TRUE(mute.listening);
  ScopedEnvironment address{"DBUS_SESSION_BUS_ADDRESS"};
  ScopedEnvironment runtime{"XDG_RUNTIME_DIR"};

  // Named by the runtime directory alone, as the D-Bus library finds it.
  address.unset();
  runtime.set(folder.path().toStdString());
  // With the address variable unset, the socket must be called "bus" to be found in the runtime
  // directory.
  EXPECT_EQ(posix::sessionBusAddress(), "unix:path=" + mutePath);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(posix::keepOffAMuteSessionBus(kDeadlineMs));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, ::testing::StartsWith("zelmo: the session bus does not answer; "));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), posix::kNoBusAddress);

  // A bus that answers is left as it is, without a word.
  PrivateBus bus;
  ASSERT_FALSE(bus.address.isEmpty());
  const std::string busAddress = bus.address.toStdString();
  // The runtime directory still leads to the mute socket, so the false below also shows that the
  // address variable goes first.
  address.set(busAddress);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(posix::keepOffAMuteSessionBus(kDeadlineMs));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), busAddress);
}

}  // namespace
}  // namespace zelmo::qt::testing
