/*
 * Probes whether a message bus answers at any entry of a semicolon-separated address list. Each
 * unix entry is unescaped, connected to and sent an authentication line, and the first one that
 * replies ends the search. Sending and receiving on all entries draw on one deadline, so time
 * spent on an early entry is lost to the later ones.
 */
#include "components/platform/posix/BusAnswers.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace zelmo::posix {

namespace {

using Clock = std::chrono::steady_clock;

// The value of key=value in one address's part after "unix:", unescaped from %xx.
std::optional<std::string> valueOf(std::string_view entry, std::string_view key) {
  const size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view rest = entry.substr(colon + 1);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view pair = rest.substr(0, comma);
    // The "=" must follow the key directly, so a longer key that merely begins with the same
    // letters does not match.
    if (pair.substr(0, key.size()) == key && pair.size() > key.size() && pair[key.size()] == '=') {
      std::string value;
      const std::string_view raw = pair.substr(key.size() + 1);
      for (size_t i = 0; i < raw.size(); ++i) {
        // Two characters must follow the sign: "%2f" becomes "/", while a "%" nearer the end is
        // copied as it stands.
        if (raw[i] == '%' && i + 2 < raw.size()) {
          value += char(std::stoi(std::string(raw.substr(i + 1, 2)), nullptr, 16));
          i += 2;
        } else {
          value += raw[i];
        }
      }
      return value;
    }
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return std::nullopt;
}

bool sendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // Recomputed on each round, so a peer that accepts a few bytes at a time cannot stretch the
    // wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd out{fd, POLLOUT, 0};
    if (left.count() <= 0 || ::poll(&out, 1, int(left.count())) != 1) return false;
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the process. A short send is normal; the loop continues from the new offset.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += size_t(n);
  }
  return true;
}

// The server's first line after our EXTERNAL authentication; "OK <guid>" is an answer, and
// so is a refusal (the bus is alive, the toolkit then says why it cannot connect).
bool answersAuthentication(int fd, Clock::time_point deadline) {
  char uid[32];
  std::snprintf(uid, sizeof uid, "%u", unsigned(::getuid()));
  std::string hex;
  for (const char* c = uid; *c != '\0'; ++c) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", unsigned(static_cast<unsigned char>(*c)));
    hex += digits;
  }
  // The protocol wants a zero byte before the first command, built by count because a "\0" literal
  // would give an empty string. The user id goes as the hex of its decimal digits: 1000 is sent as
  // 31303030.
  if (!sendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n", deadline)) return false;
  std::string line;
  while (line.find("\r\n") == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd in{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&in, 1, int(left.count())) != 1) return false;
    char chunk[256];
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    line.append(chunk, size_t(n));
  }
  return true;
}

bool socketAnswers(const std::string& path, bool abstract, Clock::time_point deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;
  // For a path this leaves room for the terminating zero that the cleared structure supplies.
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  // An abstract name starts after a zero byte and is delimited by this length alone, so counting
  // unused bytes would name a different socket: "abc" counts as 4.
  const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       answersAuthentication(fd, deadline);
  ::close(fd);
  return answers;
}

}  // namespace

bool busAnswers(const std::string& address, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool anyUnix = false;
  std::string_view rest = address;
  while (!rest.empty()) {
    const size_t semicolon = rest.find(';');
    const std::string_view entry = rest.substr(0, semicolon);
    if (entry.substr(0, 5) == "unix:") {
      if (auto path = valueOf(entry, "path")) {
        anyUnix = true;
        if (socketAnswers(*path, false, deadline)) return true;
      } else if (auto name = valueOf(entry, "abstract")) {
        anyUnix = true;
        if (socketAnswers(*name, true, deadline)) return true;
      }
    } else if (!entry.empty()) {
      // An entry of another transport is not probed here and counts as answering.
      return true;
    }
    if (semicolon == std::string_view::npos) break;
    rest = rest.substr(semicolon + 1);
  }
  // False needs at least one socket tried without an answer; an empty address, or unix entries
  // with neither key, gives true.
  return !anyUnix;
}

}  // namespace zelmo::posix
