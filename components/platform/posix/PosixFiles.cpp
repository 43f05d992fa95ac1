#include "components/platform/posix/PosixFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "components/platform/posix/Cp1251.h"

namespace zelmo::posix {
namespace {

// Closes its descriptor when it goes; release() hands the closing over to the caller.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and tells whether everything written reached the file.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

std::optional<std::string> readAll(int fd) {
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

// The file a replacement puts in place: a link is followed, so that the link stays and the
// file it names is replaced.
struct Target {
  std::string path;
  bool exists = false;
  mode_t mode = 0;
};

// Nothing when the target cannot be replaced: it is no regular file, or it may not be
// written (a read-only file keeps its content, as it would if it were written in place).
std::optional<Target> examine(const std::string& nativePath) {
  Target target{nativePath};
  if (char* real = ::realpath(nativePath.c_str(), nullptr)) {
    target.path = real;
    std::free(real);
  }
  struct stat status {};
  if (::stat(target.path.c_str(), &status) != 0) {
    if (errno != ENOENT) return std::nullopt;
    return target;
  }
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  Descriptor probe(::open(target.path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!probe.valid()) return std::nullopt;
  target.exists = true;
  target.mode = status.st_mode & 07777;
  return target;
}

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A new, hidden file beside the target, with a name no other writer uses.
std::string temporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return directory + "." + name + "." + std::to_string(::getpid()) + "." +
         std::to_string(counter++) + ".tmp";
}

// The temporary file, created empty, with the old file's permissions (or the usual ones of
// a new file, as the process's umask makes them).
int createTemporary(const Target& target, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryName(target.path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          target.exists ? 0600 : 0666);
    if (fd >= 0) {
      if (target.exists) ::fchmod(fd, target.mode);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// The rename is only lasting once the directory itself has reached the disk.
void syncDirectory(const std::string& directory) {
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

bool renameOver(const std::string& temporary, const std::string& target) {
  return ::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

PosixFiles::PosixFiles() : PosixFiles(renameOver) {}

PosixFiles::PosixFiles(MoveStep moveStep) : moveStep_(std::move(moveStep)) {}

std::optional<std::string> PosixFiles::readWhole(const std::string& path) const {
  const std::string native = cp1251ToUtf8(path);
  if (native.empty()) return std::nullopt;
  // Not blocking: a FIFO in the file's place must not hang the program.
  Descriptor file(::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.valid()) return std::nullopt;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return readAll(file.get());
}

bool PosixFiles::replaceWhole(const std::string& path, const std::string& bytes) {
  return replaceNative(cp1251ToUtf8(path), bytes);
}

bool PosixFiles::replaceNative(const std::string& nativePath, const std::string& bytes) {
  if (nativePath.empty()) return false;
  const std::optional<Target> target = examine(nativePath);
  if (!target) return false;
  std::string temporary;
  Descriptor file(createTemporary(*target, temporary));
  if (!file.valid()) return false;
  // Written, on the disk, then moved: whatever stops this midway, the old file is whole.
  bool done = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  done = file.close() && done;
  done = done && moveStep_(temporary, target->path);
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncDirectory(directoryOf(target->path));
  return true;
}

}  // namespace zelmo::posix
