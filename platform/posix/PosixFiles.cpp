#include "platform/posix/PosixFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

#include "platform/NotReadNote.h"
#include "platform/posix/PathText.h"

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
  // Closes now and tells whether all written reached the file.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The failure of a replacement, in the system's words for that error.
platform::FileWrite failed(int error) {
  return {false, std::strerror(error != 0 ? error : EIO)};
}

// 0 when all is written, else the error.
int writeAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;  // nothing taken of a write that asked for room
    written += static_cast<size_t>(n);
  }
  return 0;
}

platform::FileRead notRead(std::string why) {
  return {platform::FileRead::Found::NotRead, {}, std::move(why)};
}

// Read straight into one buffer of the size the file had when opened, with one byte more to
// see its end: a file of 10 MB takes 10 MB, not the doubling steps of a growing text. A file
// that grows past the limit while it is read is refused all the same.
platform::FileRead readAll(int fd, size_t expected) {
  std::string bytes(expected + 1, '\0');
  size_t size = 0;
  for (;;) {
    if (size == bytes.size()) {
      if (size > platform::Files::kMaxFileBytes) return notRead(platform::kTooLarge);
      bytes.resize(bytes.size() * 2);  // it grew meanwhile
    }
    const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return notRead(std::strerror(errno));
    if (n == 0) break;
    size += static_cast<size_t>(n);
  }
  bytes.resize(size);
  return {platform::FileRead::Found::Whole, std::move(bytes), {}};
}

// What a file that is there but no regular file is, for the user.
const char* whatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  return "it is no regular file";
}

// The file a replacement puts in place: a link is followed, so that the link stays and the
// file it names is replaced.
struct Target {
  std::string path;
  bool exists = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

std::string directoryOf(const std::string& path);

// The file a chain of links ends at, followed link by link: for a link whose target does not
// exist yet, that target, which the save then creates (the link stays a link).
std::string endOfLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {  // as many as the system follows itself
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string link(4096, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<size_t>(length) >= link.size()) return path;
    link.resize(static_cast<size_t>(length));
    path = link[0] == '/' ? link : directoryOf(path) + "/" + link;
  }
  return path;
}

// Why the target cannot be replaced, when it cannot: it is no regular file, or it may not be
// written (a read-only file keeps its content, as it would if it were written in place).
std::optional<Target> examine(const std::string& nativePath, std::string& why) {
  Target target{nativePath};
  if (char* real = ::realpath(nativePath.c_str(), nullptr)) {
    target.path = real;
    std::free(real);
  } else if (errno == ENOENT) {
    target.path = endOfLinks(nativePath);
  }
  struct stat status {};
  if (::stat(target.path.c_str(), &status) != 0) {
    if (errno != ENOENT) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    return target;
  }
  if (!S_ISREG(status.st_mode)) {
    why = whatItIs(status.st_mode);
    return std::nullopt;
  }
  Descriptor probe(::open(target.path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!probe.valid()) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  target.exists = true;
  target.mode = status.st_mode & 07777;
  target.owner = status.st_uid;
  target.group = status.st_gid;
  return target;
}

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name of a temporary file beside the target: ".<name>.<pid>.<n>.tmp", which no other
// writer uses.
std::string temporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  return directory + "." + baseNameOf(target) + "." + std::to_string(::getpid()) + "." +
         std::to_string(counter++) + ".tmp";
}

// The process that made a temporary file of ours for that target, from its name; none
// for any other name.
std::optional<pid_t> makerOf(std::string_view entry, std::string_view targetName) {
  const std::string_view prefix = ".", suffix = ".tmp";
  if (entry.size() < prefix.size() + targetName.size() + suffix.size() + 4) return std::nullopt;
  if (entry.substr(0, 1) != prefix || entry.substr(1, targetName.size()) != targetName ||
      entry.substr(entry.size() - suffix.size()) != suffix)
    return std::nullopt;
  std::string_view numbers = entry.substr(1 + targetName.size());
  numbers.remove_suffix(suffix.size());  // ".<pid>.<n>"
  const size_t dot = numbers.rfind('.');
  if (numbers.front() != '.' || dot == 0) return std::nullopt;
  const std::string_view pid = numbers.substr(1, dot - 1), n = numbers.substr(dot + 1);
  const auto digitsOnly = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digitsOnly(pid) || !digitsOnly(n) || pid.size() > 9) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Temporary files of ours that a killed save left beside the target: removed when the
// process that made them is gone. A running one (another instance saving now) keeps its own.
void removeStaleTemporaries(const std::string& target) {
  const std::string directory = directoryOf(target);
  const std::string targetName = baseNameOf(target);
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::optional<pid_t> maker = makerOf(entry->d_name, targetName);
    if (!maker || *maker == ::getpid()) continue;
    if (::kill(*maker, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

// The temporary file, created empty: unnamed where the file system allows it, so that a kill
// while it is written leaves none behind; named otherwise. It gets the old file's owner,
// group and permissions where the system lets it (or the usual ones of a new file, as the
// process's umask makes them).
struct Temporary {
  int fd = -1;
  std::string name;  // empty while it has none
};

Temporary createTemporary(const Target& target) {
  const mode_t mode = target.exists ? 0600 : 0666;
  Temporary temporary;
  // The unnamed file is named later through /proc; without it, it is named from the start.
  if (::access("/proc/self/fd", X_OK) == 0)
    temporary.fd = ::open(directoryOf(target.path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  for (int attempt = 0; temporary.fd < 0 && attempt < 100; ++attempt) {
    temporary.name = temporaryName(target.path);
    temporary.fd =
        ::open(temporary.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (temporary.fd < 0 && errno != EEXIST) break;
  }
  if (temporary.fd >= 0 && target.exists) {
    // Changing the owner clears set-id bits, so the permissions come after it. An owner that
    // may not be given (a user saving another's file) is left as the creator's, and so is a
    // group the creator is no member of: the old file's group then gets no access to the
    // creator's file, and the file no set-id bit for an owner or group it did not have.
    mode_t mode = target.mode;
    if (::fchown(temporary.fd, target.owner, target.group) != 0) {
      mode &= ~static_cast<mode_t>(S_ISUID);
      if (::fchown(temporary.fd, static_cast<uid_t>(-1), target.group) != 0)
        mode &= ~static_cast<mode_t>(S_ISGID | S_IRWXG);
    }
    ::fchmod(temporary.fd, mode);
  }
  return temporary;
}

// The complete unnamed file gets its name beside the target, just before it takes the
// target's place.
bool nameTemporary(Temporary& temporary, const std::string& target) {
  if (!temporary.name.empty()) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(temporary.fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = temporaryName(target);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary.name = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// The rename is only lasting once the directory itself has reached the disk.
void syncDirectory(const std::string& directory) {
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

bool renameOver(const std::string& temporary, const std::string& target) {
  return ::rename(temporary.c_str(), target.c_str()) == 0;
}

// The last resort for a file that may be written but has no room for a new file beside it
// (the target of a link, in a folder the user may not write): the new content over the old, then
// cut to its length. A failure midway can leave it partly written; there is no other way to save.
platform::FileWrite writeInPlace(const Target& target, const std::string& bytes) {
  Descriptor file(::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.valid()) return failed(errno);
  int error = writeAll(file.get(), bytes);
  if (error == 0 && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  if (!file.close() && error == 0) error = errno;
  return error == 0 ? platform::FileWrite{true, {}} : failed(error);
}

}  // namespace

PosixFiles::PosixFiles() : PosixFiles(renameOver) {}

PosixFiles::PosixFiles(MoveStep moveStep) : moveStep_(std::move(moveStep)) {}

std::optional<std::string> PosixFiles::readWhole(const std::string& path) const {
  platform::FileRead file = read(path);
  if (file.found == platform::FileRead::Found::Whole) return std::move(file.bytes);
  // Only a file refused for its size is worth a word: a missing or locked one, or a
  // directory of that name, is simply no file there.
  if (file.found == platform::FileRead::Found::NotRead &&
      (file.why == platform::kTooLarge || file.why == platform::kNoMemory))
    platform::sayNotRead(nativePath(path), file.why);
  return std::nullopt;
}

platform::FileRead PosixFiles::read(const std::string& path) const {
  const std::string native = nativePath(path);
  if (native.empty()) return {};
  // Not blocking: a FIFO in the file's place must not hang the program.
  Descriptor file(::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return notRead(std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return notRead(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return notRead(whatItIs(status.st_mode));
  if (static_cast<uintmax_t>(status.st_size) > kMaxFileBytes) return notRead(platform::kTooLarge);
  try {
    return readAll(file.get(), static_cast<size_t>(status.st_size));
  } catch (const std::bad_alloc&) {
    return notRead(platform::kNoMemory);
  }
}

platform::FileWrite PosixFiles::replaceWhole(const std::string& path, const std::string& bytes) {
  return replace(nativePath(path), bytes);
}

bool PosixFiles::replaceNative(const std::string& nativePath, const std::string& bytes) {
  return replace(nativePath, bytes).done;
}

platform::FileWrite PosixFiles::replace(const std::string& nativePath, const std::string& bytes) {
  if (nativePath.empty()) return failed(ENOENT);
  std::string why;
  const std::optional<Target> target = examine(nativePath, why);
  if (!target) return {false, why};
  removeStaleTemporaries(target->path);
  Temporary temporary = createTemporary(*target);
  const int creationError = errno;
  Descriptor file(temporary.fd);
  if (!file.valid()) {
    // Only a file reached through a link: a file of the folder itself is as locked as it.
    const bool mayNotCreate = creationError == EACCES || creationError == EPERM;
    struct stat link {};
    const bool linked = ::lstat(nativePath.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    if (target->exists && linked && mayNotCreate) return writeInPlace(*target, bytes);
    return failed(creationError);
  }
  // Written, on the disk, named, then moved: whatever stops that midway, the old file is
  // whole, and until the last two steps the new one has no name to leave behind.
  int error = writeAll(file.get(), bytes);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  if (error == 0 && !nameTemporary(temporary, target->path)) error = errno;
  if (!file.close() && error == 0) error = errno;
  if (error == 0) {
    errno = 0;
    if (!moveStep_(temporary.name, target->path)) error = errno != 0 ? errno : EIO;
  }
  if (error != 0) {
    if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
    return failed(error);
  }
  syncDirectory(directoryOf(target->path));
  return {true, {}};
}

}  // namespace zelmo::posix
