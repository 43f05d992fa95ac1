#include "platform/posix/SessionBusProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace zelmo::posix {
namespace {

using Clock = std::chrono::steady_clock;

struct UnixSocketAddress {
  std::string path;
  bool abstract = false;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Address values escape bytes as %XY.
std::optional<std::string> unescaped(std::string_view value) {
  std::string bytes;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      bytes += value[i];
      continue;
    }
    if (i + 2 >= value.size()) return std::nullopt;
    const int high = hexDigit(value[i + 1]), low = hexDigit(value[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return bytes;
}

// The Unix socket of one address entry ("unix:path=/run/user/1000/bus,guid=..."); none for
// another transport or a Unix entry that names no socket to connect to.
std::optional<UnixSocketAddress> unixSocketOf(std::string_view entry) {
  constexpr std::string_view kUnix = "unix:";
  if (entry.substr(0, kUnix.size()) != kUnix) return std::nullopt;
  entry.remove_prefix(kUnix.size());
  while (!entry.empty()) {
    const size_t comma = entry.find(',');
    const std::string_view pair = entry.substr(0, comma);
    entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = pair.substr(0, equals);
    if (key != "path" && key != "abstract") continue;
    const std::optional<std::string> value = unescaped(pair.substr(equals + 1));
    if (!value || value->empty()) return std::nullopt;
    return UnixSocketAddress{*value, key == "abstract"};
  }
  return std::nullopt;
}

int remainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for the events on the socket until the deadline; false when it passed first.
bool waitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd wanted{fd, events, 0};
    const int n = ::poll(&wanted, 1, remainingMs(deadline));
    if (n < 0 && errno == EINTR) continue;
    return n > 0;
  }
}

// A connected, non-blocking socket; -1 when nothing there takes the connection.
int connectTo(const UnixSocketAddress& address, Clock::time_point deadline) {
  sockaddr_un target{};
  target.sun_family = AF_UNIX;
  const size_t offset = address.abstract ? 1 : 0;
  if (address.path.size() + offset >= sizeof target.sun_path) return -1;
  std::memcpy(target.sun_path + offset, address.path.data(), address.path.size());
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                                  address.path.size() + (address.abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), length) == 0) return fd;
  if (errno == EINPROGRESS || errno == EAGAIN) {
    int error = 0;
    socklen_t size = sizeof error;
    if (waitFor(fd, POLLOUT, deadline) &&
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
      return fd;
  }
  ::close(fd);
  return -1;
}

// The start of the authentication every D-Bus client sends: a zero byte, then the external
// (credentials-based) mechanism with the user id in hexadecimal digits of its decimal form.
std::string authenticationStart() {
  std::string hex;
  for (char digit : std::to_string(::getuid())) {
    static const char* kHex = "0123456789abcdef";
    hex += kHex[(digit >> 4) & 0xf];
    hex += kHex[digit & 0xf];
  }
  return std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
}

BusAnswer askOnce(int fd, Clock::time_point deadline) {
  const std::string hello = authenticationStart();
  size_t sent = 0;
  while (sent < hello.size()) {
    const ssize_t n = ::send(fd, hello.data() + sent, hello.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      if (!waitFor(fd, POLLOUT, deadline)) return BusAnswer::Silent;
    } else {
      return BusAnswer::Answers;  // it hung up: a client fails at once
    }
  }
  return waitFor(fd, POLLIN, deadline) ? BusAnswer::Answers : BusAnswer::Silent;
}

}  // namespace

BusAnswer probeBus(std::string_view address, int deadlineMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
  bool anyUnix = false;
  while (!address.empty()) {
    const size_t semicolon = address.find(';');
    const std::string_view entry = address.substr(0, semicolon);
    address =
        semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
    const std::optional<UnixSocketAddress> socket = unixSocketOf(entry);
    if (!socket) {
      // A client takes the entries in their order: one of another kind may be the bus.
      if (!entry.empty() && !anyUnix) return BusAnswer::Unchecked;
      continue;
    }
    anyUnix = true;
    const int fd = connectTo(*socket, deadline);
    if (fd < 0) continue;
    const BusAnswer answer = askOnce(fd, deadline);
    ::close(fd);
    return answer;
  }
  return BusAnswer::NotThere;
}

std::string sessionBusAddress() {
  // "autolaunch:" would start a bus for the occasion, where the user has none.
  if (const char* set = std::getenv("DBUS_SESSION_BUS_ADDRESS"); set && *set)
    return std::string_view(set).substr(0, 11) == "autolaunch:" ? std::string() : std::string(set);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || *runtime != '/') return {};
  const std::string socket = std::string(runtime) + "/bus";
  struct stat status {};
  if (::stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return {};
  // The value escapes what an address cannot hold bare.
  std::string escaped = "unix:path=";
  for (unsigned char c : socket) {
    if (std::isalnum(c) || std::strchr("-_/.\\*", c)) {
      escaped += static_cast<char>(c);
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02x", c);
      escaped += code;
    }
  }
  return escaped;
}

bool keepOffAMuteSessionBus(int deadlineMs) {
  const std::string address = sessionBusAddress();
  if (address.empty() || probeBus(address, deadlineMs) != BusAnswer::Silent) return false;
  ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1);
  std::fprintf(stderr,
               "zelmo: the session bus does not answer; this run goes on without it (the alarm "
               "rings, but the computer is not asked to wake up for it)\n");
  return true;
}

}  // namespace zelmo::posix
