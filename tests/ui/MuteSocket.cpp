// zelmo-mute-socket <path>
//
// A Unix socket that takes every connection and never says a word, as a session bus does
// whose daemon is stuck: a client that waits for its greeting waits for ever. It prints
// "listening" once connections can be made, and holds them until it is ended.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <socket path>\n", argv[0]);
    return 2;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (std::strlen(argv[1]) >= sizeof address.sun_path) return 2;
  std::strcpy(address.sun_path, argv[1]);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ::unlink(argv[1]);
  if (listener < 0 ||
      ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 64) != 0) {
    std::perror("zelmo-mute-socket");
    return 1;
  }
  std::printf("listening\n");
  std::fflush(stdout);
  std::vector<int> held;  // read from never, closed never
  for (;;) {
    const int client = ::accept(listener, nullptr, nullptr);
    if (client >= 0) held.push_back(client);
  }
}
