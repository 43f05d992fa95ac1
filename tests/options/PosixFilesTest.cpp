// Whole-file reading and replacing on the real file system: a replacement either happens
// completely or leaves the old file as it was, with no temporary file left behind.

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/posix/PosixFiles.h"
#include "tests/options/TempDirectory.h"
#include "text/FileText.h"

namespace zelmo {
namespace {

using testing::readNative;
using testing::TempDirectory;
using testing::writeNative;

class PosixFilesTest : public ::testing::Test {
 protected:
  // Paths of the program are Windows-1251; the temporary directory's path is ASCII.
  std::string path(const std::string& name) const { return dir / name; }
  std::set<std::string> entries() const { return TempDirectory::entries(dir.path()); }

  TempDirectory dir;
  posix::PosixFiles files;
};

TEST_F(PosixFilesTest, ReadsWholeFilesAndNoneElse) {
  const std::string bytes("a\0b\r\n\xE9", 6);
  writeNative(path("f"), bytes);
  EXPECT_EQ(files.readWhole(path("f")), bytes);
  EXPECT_EQ(files.readWhole(path("missing")), std::nullopt);
  EXPECT_EQ(files.readWhole(dir.path()), std::nullopt);
  EXPECT_EQ(files.readWhole(""), std::nullopt);
  // A FIFO in a file's place is no file, and reading it must not wait for a writer.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(files.readWhole(path("fifo")), std::nullopt);
}

TEST_F(PosixFilesTest, AnUnreadableFileReadsAsMissing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permission bits";
  writeNative(path("f"), "x");
  ASSERT_EQ(::chmod(path("f").c_str(), 0200), 0);
  EXPECT_EQ(files.readWhole(path("f")), std::nullopt);
  // Nor is it replaced: its content could not be kept.
  EXPECT_FALSE(files.replaceWhole(path("f"), "y"));
  ::chmod(path("f").c_str(), 0600);
  EXPECT_EQ(readNative(path("f")), "x");
}

TEST_F(PosixFilesTest, CyrillicPathsAreConvertedForTheFileSystem) {
  const std::string name = "Будильник";  // Windows-1251 in the program
  ASSERT_TRUE(files.replaceWhole(path(name), "x"));
  EXPECT_EQ(readNative(dir / text::cp1251ToUtf8(name)), "x");
  EXPECT_EQ(files.readWhole(path(name)), "x");
}

TEST_F(PosixFilesTest, ReplacingCreatesOrReplacesAndKeepsThePermissions) {
  ASSERT_TRUE(files.replaceWhole(path("f"), "first"));
  EXPECT_EQ(readNative(path("f")), "first");
  ASSERT_EQ(::chmod(path("f").c_str(), 0640), 0);
  ASSERT_TRUE(files.replaceWhole(path("f"), "second"));
  EXPECT_EQ(readNative(path("f")), "second");
  struct stat status {};
  ASSERT_EQ(::stat(path("f").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  ASSERT_TRUE(files.replaceWhole(path("f"), ""));
  EXPECT_EQ(readNative(path("f")), "");
  EXPECT_EQ(entries(), std::set<std::string>{"f"});
}

TEST_F(PosixFilesTest, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
  writeNative(path("real"), "old");
  ASSERT_EQ(::symlink("real", path("link").c_str()), 0);
  ASSERT_TRUE(files.replaceWhole(path("link"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(path("link")));
  EXPECT_EQ(readNative(path("real")), "new");
}

TEST_F(PosixFilesTest, WhatCannotBeReplacedStaysAsItWas) {
  std::filesystem::create_directory(path("sub"));
  EXPECT_FALSE(files.replaceWhole(path("sub"), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(path("sub")));
  EXPECT_FALSE(files.replaceWhole(path("missing/f"), "x"));
  EXPECT_FALSE(files.replaceWhole("", "x"));
  EXPECT_EQ(entries(), std::set<std::string>{"sub"});
}

TEST_F(PosixFilesTest, AReadOnlyFileOrDirectoryIsNotWritten) {
  writeNative(path("f"), "old");
  if (!dir.makeUnwritable(path("f"))) GTEST_SKIP() << "no way to make a file unwritable here";
  EXPECT_FALSE(files.replaceWhole(path("f"), "new"));
  EXPECT_EQ(readNative(path("f")), "old");

  std::filesystem::create_directory(path("sub"));
  writeNative(path("sub/g"), "old");
  if (!dir.makeUnwritable(path("sub"))) GTEST_SKIP() << "no way to make a directory unwritable";
  EXPECT_FALSE(files.replaceWhole(path("sub/g"), "new"));
  EXPECT_FALSE(files.replaceWhole(path("sub/h"), "new"));
  EXPECT_EQ(readNative(path("sub/g")), "old");
  EXPECT_EQ(TempDirectory::entries(path("sub")), std::set<std::string>{"g"});
}

TEST_F(PosixFilesTest, AFailureBeforeTheFileIsInPlaceLeavesTheOldOneWhole) {
  writeNative(path("f"), "old");
  std::vector<std::string> moved;
  posix::PosixFiles interrupted([&](const std::string& temporary, const std::string&) {
    // The new content is complete on the disk; the move does not happen.
    moved.push_back(readNative(temporary).value_or("?"));
    return false;
  });
  EXPECT_FALSE(interrupted.replaceWhole(path("f"), "new"));
  EXPECT_EQ(moved, std::vector<std::string>{"new"});
  EXPECT_EQ(readNative(path("f")), "old");
  EXPECT_EQ(entries(), std::set<std::string>{"f"});
}

TEST_F(PosixFilesTest, AFullDiskLeavesTheOldFileWhole) {
  writeNative(path("f"), "old content");
  // A file size limit makes writes fail midway as a full disk does.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool replaced = files.replaceWhole(path("f"), std::string(100, 'x')).done;
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(readNative(path("f")), "old content");
  EXPECT_EQ(entries(), std::set<std::string>{"f"});
}

// Root saving a user's file: the file stays the user's, so that the user can still save it.
TEST_F(PosixFilesTest, OwnerGroupAndPermissionsAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user nobody here";
  writeNative(path("f"), "old");
  ASSERT_EQ(::chown(path("f").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chmod(path("f").c_str(), 0604), 0);
  ASSERT_TRUE(files.replaceWhole(path("f"), "new"));
  struct stat status {};
  ASSERT_EQ(::stat(path("f").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, nobody->pw_uid);
  EXPECT_EQ(status.st_gid, nobody->pw_gid);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  EXPECT_EQ(readNative(path("f")), "new");
}

// The name replaced gets the new content; the other hard links keep the old file.
TEST_F(PosixFilesTest, AFileWithSeveralHardLinksIsDetachedFromThem) {
  writeNative(path("f"), "old");
  ASSERT_EQ(::link(path("f").c_str(), path("other name").c_str()), 0);
  ASSERT_TRUE(files.replaceWhole(path("f"), "new"));
  EXPECT_EQ(readNative(path("f")), "new");
  EXPECT_EQ(readNative(path("other name")), "old");
}

// Saves killed at moments spread over the whole save: the file is always one whole version,
// and after the next save none but the file is left.
TEST_F(PosixFilesTest, ASaveKilledAtAnyMomentLeavesNoTemporaryFile) {
  const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
  writeNative(path("f"), versions[0]);
  std::mt19937 random(11);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      posix::PosixFiles own;
      for (unsigned n = 0;; ++n) own.replaceWhole(path("f"), versions[n % 2]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    const std::optional<std::string> now = readNative(path("f"));
    ASSERT_TRUE(now == versions[0] || now == versions[1]) << "kill " << kill;
    ASSERT_TRUE(files.replaceWhole(path("f"), versions[kill % 2]));
    ASSERT_EQ(entries(), std::set<std::string>{"f"}) << "kill " << kill;
  }
}

// Only temporary files of that file's own pattern are removed, and only when the process
// that made them is gone.
TEST_F(PosixFilesTest, StaleTemporaryFilesOfOursAreRemovedAtTheNextSave) {
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(::getppid());
  const std::set<std::string> kept = {"f",
                                      "."
                                      "f." +
                                          alive + ".0.tmp",
                                      ".g." + dead + ".0.tmp",
                                      ".f." + dead + ".x.tmp",
                                      ".f." + dead + ".tmp",
                                      "f." + dead + ".0.tmp"};
  for (const std::string& name : kept) writeNative(path(name), "x");
  writeNative(path(".f." + dead + ".0.tmp"), "left by a killed save");
  writeNative(path(".f." + dead + ".12.tmp"), "left by a killed save");
  ASSERT_TRUE(files.replaceWhole(path("f"), "new"));
  EXPECT_EQ(entries(), kept);
}

}  // namespace
}  // namespace zelmo
