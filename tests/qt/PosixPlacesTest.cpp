// The user's files on Linux where they lie in awkward places: a file too large to read, links
// (one into a folder the user may not write, one to a file not there yet), a portable copy on
// a medium that cannot be written, an installed copy in a writable prefix, no place to save
// at all, and a program started from a folder deeper than PATH_MAX.

#include <gmock/gmock.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "options/Settings.h"
#include "platform/posix/PosixFiles.h"
#include "platform/posix/ProgramPath.h"
#include "platform/posix/XdgPlaces.h"
#include "platform/test/TestDesktop.h"
#include "tests/options/ScopedEnvironment.h"
#include "tests/options/TempDirectory.h"

namespace zelmo::qt::testing {
namespace {

using ::testing::HasSubstr;
using ::zelmo::testing::readNative;
using ::zelmo::testing::ScopedEnvironment;
using ::zelmo::testing::TempDirectory;
using ::zelmo::testing::writeNative;

constexpr size_t kLimit = platform::Files::kMaxFileBytes;

void makeSparse(const std::string& path, size_t size) {
  writeNative(path, "");
  std::filesystem::resize_file(path, size);
}

TEST(PosixFileSize, AFileAboveTheLimitIsRefusedInOneLineAndOneAtItIsRead) {
  TempDirectory dir;
  posix::PosixFiles files;
  makeSparse(dir / "at.txt", kLimit);
  makeSparse(dir / "above.txt", kLimit + 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(files.readWhole(dir / "at.txt").value_or("").size(), kLimit);
  EXPECT_EQ(files.readWhole(dir / "above.txt"), std::nullopt);
  EXPECT_EQ(files.readWhole(dir / "above.txt"), std::nullopt) << "and again, without a word";
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "zelmo: " + (dir / "above.txt") + " is not read: it is larger than 16 MB\n");
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// In a child process whose address space is nearly used up, as on a machine with the memory
// limited: a file below the limit that there is no memory for.
TEST(PosixFileSize, AFileWithoutMemoryForItIsRefusedAndTheProgramGoesOn) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers reserve the address space themselves";
  TempDirectory dir;
  makeSparse(dir / "Speaker.txt", kLimit - 1);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], 2);
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    const rlim_t room = pages * ::sysconf(_SC_PAGESIZE) + (4u << 20);
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_AS, &limit);
    posix::PosixFiles files;
    ::_exit(files.readWhole(dir / "Speaker.txt") ? 1 : 0);
  }
  ::close(pipeEnds[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal: " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(said, "zelmo: " + (dir / "Speaker.txt") +
                      " is not read: there is not enough memory for it\n");
}

class PosixLinks : public ::testing::Test {
 protected:
  PosixLinks() {
    std::filesystem::create_directories(dir / "program");
    std::filesystem::create_directories(dir / "elsewhere");
  }
  TempDirectory dir;
  posix::PosixFiles files;
};

TEST_F(PosixLinks, ALinkToAFileNotThereYetMakesThatFile) {
  std::filesystem::create_symlink("../elsewhere/new.ini", dir / "program/zelmo.ft");
  ASSERT_TRUE(files.replaceNative(dir / "program/zelmo.ft", "[save]\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "program/zelmo.ft"));
  EXPECT_EQ(readNative(dir / "elsewhere/new.ini"), "[save]\r\n");
  // A chain of links ends at the same place.
  std::filesystem::create_symlink("zelmo.ft", dir / "program/chain.ft");
  std::filesystem::remove(dir / "elsewhere/new.ini");
  ASSERT_TRUE(files.replaceNative(dir / "program/chain.ft", "x"));
  EXPECT_EQ(readNative(dir / "elsewhere/new.ini"), "x");
}

TEST_F(PosixLinks, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  writeNative(dir / "elsewhere/zelmo.ft", "[save]\r\nмелодия=12345\r\n");
  std::filesystem::create_symlink(dir / "elsewhere/zelmo.ft", dir / "program/zelmo.ft");
  if (!dir.makeUnwritable(dir / "elsewhere")) GTEST_SKIP() << "no way to lock a directory here";
  ASSERT_TRUE(files.replaceNative(dir / "program/zelmo.ft", "[save]\r\nm=1\r\n"));
  EXPECT_EQ(readNative(dir / "elsewhere/zelmo.ft"), "[save]\r\nm=1\r\n") << "cut to its length";
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "program/zelmo.ft"));
  EXPECT_EQ(TempDirectory::entries(dir / "elsewhere"), std::set<std::string>{"zelmo.ft"});
}

class PosixSettingsPlaces : public ::testing::Test {
 protected:
  PosixSettingsPlaces() {
    home.set(dir / "home");
    config.set(dir / "home/.config");
    std::filesystem::create_directories(dir / "home");
    std::filesystem::create_directories(dir / "medium");
  }
  std::string medium() const { return dir / "medium/"; }

  TempDirectory dir;
  ScopedEnvironment home{"HOME"};
  ScopedEnvironment config{"XDG_CONFIG_HOME"};
};

// The settings store on the Linux desktop's places, as the program uses it.
class LinuxDesktop : public ::zelmo::testing::TestDesktop {
 public:
  std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                           bool forSaving) override {
    return posix::settingsFile(programDirectory, fileName, forSaving);
  }
  void sayNotSaved(const std::string& place, const std::string& why) override {
    posix::sayNotSaved(place, why);
  }
};

TEST_F(PosixSettingsPlaces, APortableCopyOnAReadOnlyMediumKeepsItsChoiceAndSavesInTheUsersPlace) {
  const std::string own = "[other]\r\nkept=yes\r\n[save]\r\nмелодия=7\r\n";
  writeNative(medium() + "zelmo.ft", own);
  if (!dir.makeUnwritable(dir / "medium")) GTEST_SKIP() << "no way to lock a directory here";
  const std::string userFile = dir / "home/.config/zelmo/zelmo.ft";
  EXPECT_EQ(posix::settingsFile(medium(), "zelmo.ft", false), medium() + "zelmo.ft");

  posix::PosixFiles files;
  LinuxDesktop desktop;
  desktop.programPathValue = medium() + "zelmo";
  for (const char* expected : {"7", "7"}) {
    Settings settings(files, desktop);
    settings.load();
    EXPECT_EQ(std::to_string(settings.melody()), expected);
    settings.save();
  }
  // Everything the medium's file said is carried over; the medium is as it was.
  EXPECT_EQ(readNative(userFile), own + "поверх всех окон=1\r\n");
  EXPECT_EQ(readNative(medium() + "zelmo.ft"), own);
  // From now on the user's file is the one read.
  EXPECT_EQ(posix::settingsFile(medium(), "zelmo.ft", false), userFile);
}

TEST_F(PosixSettingsPlaces,
       AnInstalledCopyKeepsItsSettingsInTheUsersPlaceThoughItsFolderIsWritable) {
  std::filesystem::create_directories(dir / "prefix/bin");
  const std::string userPlace = dir / "home/.config/zelmo/";
  EXPECT_EQ(posix::settingsDirectory(dir / "prefix/bin/", false), dir / "prefix/bin/")
      << "no share/zelmo/ beside it: a portable copy in a folder named bin";
  std::filesystem::create_directories(dir / "prefix/share/zelmo");
  writeNative(dir / "prefix/bin/zelmo.ft", "[save]\r\nмелодия=9\r\n");
  for (bool forSaving : {false, true}) {
    EXPECT_EQ(posix::settingsDirectory(dir / "prefix/bin/", forSaving), userPlace);
    EXPECT_EQ(posix::settingsFile(dir / "prefix/bin/", "zelmo.ft", forSaving),
              userPlace + "zelmo.ft");
  }
}

TEST_F(PosixSettingsPlaces, NoPlaceToSaveIsSaidOnceNamingThePlace) {
  std::filesystem::create_directories(dir / "locked-config");
  config.set(dir / "locked-config");
  if (!dir.makeUnwritable(dir / "medium") || !dir.makeUnwritable(dir / "locked-config"))
    GTEST_SKIP() << "no way to lock a directory here";
  ::testing::internal::CaptureStderr();
  posix::settingsFile(medium(), "zelmo.ft", false);
  posix::settingsFile(medium(), "zelmo.ft", true);
  posix::settingsFile(medium(), "zelmo.ft", true);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "zelmo: the settings cannot be saved: " + (dir / "locked-config/zelmo/") +
                " may not be written\n");
}

// Everything in a directory as it stands: each name with its kind, its link's target or its
// bytes, to see that a failed save touched nothing.
std::map<std::string, std::string> snapshot(const std::string& directory) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string path = entry.path().string();
    struct stat status {};
    ::lstat(path.c_str(), &status);
    std::string& seen = entries[entry.path().filename().string()];
    seen = std::to_string(status.st_mode) + ":";
    if (S_ISLNK(status.st_mode)) seen += std::filesystem::read_symlink(path).string();
    if (S_ISREG(status.st_mode) && (status.st_mode & 0444) && ::access(path.c_str(), R_OK) == 0)
      seen += readNative(path).value_or("?");
  }
  return entries;
}

// One run of the settings in a process of its own (each is a run, which says a failure once):
// the place made ready, the settings loaded, a melody chosen and the settings saved as at
// closing. What it said on the standard error output, and whether the place is as it was.
struct SaveRun {
  bool skipped = false;
  bool untouched = false;
  std::string said;
};

constexpr int kSkipped = 77;

SaveRun saveInAProcessOfItsOwn(const std::string& place,
                               const std::function<bool(const std::string&)>& prepare,
                               bool asNobody) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], 2);
    if (!prepare(place)) ::_exit(kSkipped);
    if (asNobody) {
      const gid_t nogroup = 65534;
      const uid_t nobody = 65534;
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setresgid(nogroup, nogroup, nogroup) != 0 ||
           ::setresuid(nobody, nobody, nobody) != 0))
        ::_exit(kSkipped);
    }
    const std::map<std::string, std::string> before = snapshot(place);
    posix::PosixFiles files;
    LinuxDesktop desktop;
    desktop.programPathValue = place + "/zelmo";
    Settings settings(files, desktop);
    settings.load();
    settings.setMelody(3);
    settings.save();
    settings.save();  // a second save in the same run says nothing more
    ::_exit(snapshot(place) == before ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  SaveRun run;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.said.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return run;
  run.skipped = WEXITSTATUS(status) == kSkipped;
  run.untouched = WEXITSTATUS(status) == 0;
  return run;
}

// A small file system that is full but for the settings file already there: mounted, in a
// mount namespace of the run's own, where root may mount one.
bool fillASmallFileSystem(const std::string& place) {
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", place.c_str(), "tmpfs", 0, "size=64k") != 0)
    return false;
  writeNative(place + "/zelmo.ft", "[save]\r\nмелодия=2\r\n");
  std::ofstream filler(place + "/filler", std::ios::binary);
  const std::string block(4096, 'f');
  for (int n = 0; n < 64 && filler.write(block.data(), block.size()); ++n) filler.flush();
  return true;
}

// Each way a save can fail gives one line that names the place and says why; the file and
// all beside it stay as they were. A file that was not read is not even tried.
TEST(PosixSaveFailures, EachIsSaidInOneLineNamingThePlaceAndNothingIsTouched) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> prepare;
    const char* why;
    bool asNobody = false;
  } cases[] = {
      {"a full file system", fillASmallFileSystem, "No space left on device"},
      {"a directory",
       [](const std::string& place) {
         return std::filesystem::create_directory(place + "/zelmo.ft");
       },
       "it was not read (it is a directory)"},
      {"a FIFO",
       [](const std::string& place) { return ::mkfifo((place + "/zelmo.ft").c_str(), 0644) == 0; },
       "it was not read (it is a FIFO)"},
      {"a link loop",
       [](const std::string& place) {
         std::filesystem::create_symlink("loop.ft", place + "/zelmo.ft");
         std::filesystem::create_symlink("zelmo.ft", place + "/loop.ft");
         return true;
       },
       "it was not read (Too many levels of symbolic links)"},
      {"a link into a missing folder",
       [](const std::string& place) {
         std::filesystem::create_symlink("missing/zelmo.ft", place + "/zelmo.ft");
         return true;
       },
       "No such file or directory"},
      {"larger than 16 MB",
       [](const std::string& place) {
         writeNative(place + "/zelmo.ft", "[save]\r\nмелодия=2\r\n");
         std::filesystem::resize_file(place + "/zelmo.ft", kLimit + 1);
         return true;
       },
       "it was not read (it is larger than 16 MB)"},
      {"mode 000, as a user who is not root",
       [](const std::string& place) {
         writeNative(place + "/zelmo.ft", "[save]\r\nмелодия=2\r\n");
         ::chmod((place + "/zelmo.ft").c_str(), 0);
         // The folder is the user's own, as a portable copy's is.
         return ::chown(place.c_str(), 65534, 65534) == 0 || ::geteuid() != 0;
       },
       "it was not read (Permission denied)", true},
  };
  TempDirectory dir;
  ::chmod(dir.path().c_str(), 0755);  // for the run as another user
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string place = dir / c.name;
    std::filesystem::create_directory(place);
    const SaveRun run = saveInAProcessOfItsOwn(place, c.prepare, c.asNobody);
    if (run.skipped) {
      std::cout << "[  SKIPPED ] " << c.name << ": not possible here" << std::endl;
      continue;
    }
    EXPECT_EQ(run.said, "zelmo: the settings of this run are not saved: " + place +
                            "/zelmo.ft: " + c.why + "\n");
    EXPECT_TRUE(run.untouched);
  }
}

TEST(PosixProgramPath, TheCommandTheProgramWasStartedByNamesItsFile) {
  TempDirectory dir;
  std::filesystem::create_directories(dir / "bin");
  writeNative(dir / "bin/zelmo", "");
  std::filesystem::permissions(dir / "bin/zelmo", std::filesystem::perms::owner_all);
  ScopedEnvironment path{"PATH"};
  path.set("/nonexistent:" + (dir / "bin"));
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(posix::programFileStartedAs("/opt/zelmo/zelmo"), "/opt/zelmo/zelmo");
  EXPECT_EQ(posix::programFileStartedAs("./zelmo"), here + "/./zelmo");
  EXPECT_EQ(posix::programFileStartedAs("zelmo"), dir / "bin/zelmo");
  EXPECT_EQ(posix::programFileStartedAs("nosuch"), "");
  EXPECT_EQ(posix::programFileStartedAs(""), "");
}

// A folder deeper than PATH_MAX can be neither named nor linked to: the program, started
// there by a relative path, finds its folder by that path.
TEST(PosixProgramPath, InAFolderDeeperThanPathMaxIsTheRelativePathItWasStartedBy) {
  TempDirectory dir;
  const int back = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(back, 0);
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  const std::string step(200, 'd');
  for (int depth = 0; depth < 25; ++depth) {
    ASSERT_EQ(::mkdir(step.c_str(), 0700), 0);
    ASSERT_EQ(::chdir(step.c_str()), 0);
  }
  char* here = ::getcwd(nullptr, 0);
  const bool deep = here == nullptr || std::strlen(here) >= PATH_MAX;
  std::free(here);
  writeNative("zelmo.ft", "[save]\r\n");
  const std::string found = posix::programFileStartedAs("./zelmo");
  posix::PosixFiles files;
  const bool saved = files.replaceNative("./zelmo.ft", "[save]\r\nмелодия=2\r\n");
  const std::optional<std::string> read = files.readWhole("./zelmo.ft");
  ASSERT_EQ(::fchdir(back), 0);
  ::close(back);
  if (!deep) GTEST_SKIP() << "this system names folders of any depth";
  EXPECT_EQ(found, "./zelmo");
  EXPECT_TRUE(saved);
  EXPECT_EQ(read, "[save]\r\nмелодия=2\r\n");
}

}  // namespace
}  // namespace zelmo::qt::testing
