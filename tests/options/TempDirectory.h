#pragma once
// Real files for the tests: a fresh directory under the system's temporary directory,
// removed with all in it at the end; files written and read by their file-system
// (UTF-8) paths; and locations made unwritable in a way that also holds for root.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zelmo::testing {

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zelmo-options-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDirectory() {
    for (const std::string& locked : locked_) unlock(locked);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Makes a file or directory unwritable: by its permission bits for an ordinary user, by
  // the immutable attribute for root (whom permission bits do not stop). False when neither
  // is possible here.
  bool makeUnwritable(const std::string& path) {
    if (::geteuid() != 0) {
      const bool directory = std::filesystem::is_directory(path);
      if (::chmod(path.c_str(), directory ? 0555 : 0444) != 0) return false;
    } else if (!setImmutable(path, true)) {
      return false;
    }
    locked_.push_back(path);
    return true;
  }

  // The names in a directory, to see that no temporary file was left behind.
  static std::set<std::string> entries(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
      names.insert(entry.path().filename().string());
    return names;
  }

 private:
  static bool setImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }
  static void unlock(const std::string& path) {
    if (::geteuid() == 0) {
      setImmutable(path, false);
    } else {
      ::chmod(path.c_str(), std::filesystem::is_directory(path) ? 0755 : 0644);
    }
  }

  std::string path_;
  std::vector<std::string> locked_;
};

inline void writeNative(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::optional<std::string> readNative(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace zelmo::testing
