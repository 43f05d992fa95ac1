// Whether a bus answers, asked before the toolkit connects to it: a running bus does (by
// the address that it prints, or several with it), a socket that is not there or never
// answers does not, and a transport other than a unix socket is not asked but taken.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "PrivateBus.h"
#include "components/platform/posix/BusAnswers.h"

namespace zelmo::qt::testing {
namespace {

using posix::busAnswers;

constexpr int kPatienceMs = 300;

TEST(BusAnswers, ARunningBusDoesByItsAddressAlsoAfterOneThatIsGone) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address.isEmpty());
  const std::string address = bus.address.toStdString();
  EXPECT_TRUE(busAnswers(address, kPatienceMs)) << address;
  EXPECT_TRUE(busAnswers("unix:path=/nonexistent/bus;" + address, kPatienceMs));
}

TEST(BusAnswers, NoSocketOrAMuteOneDoesNot) {
  QTemporaryDir folder;
  const std::string path = QFile::encodeName(folder.filePath(QStringLiteral("mute"))).toStdString();
  const int mute = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(mute, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(mute, 4), 0);
  EXPECT_FALSE(busAnswers("unix:path=" + path, kPatienceMs));
  EXPECT_FALSE(busAnswers("unix:path=/nonexistent/bus", kPatienceMs));
  EXPECT_FALSE(busAnswers("unix:abstract=zelmo-no-such-bus", kPatienceMs));
  ::close(mute);
}

TEST(BusAnswers, AnotherTransportIsTakenUnasked) {
  EXPECT_TRUE(busAnswers("tcp:host=localhost,port=1", kPatienceMs));
}

}  // namespace
}  // namespace zelmo::qt::testing
