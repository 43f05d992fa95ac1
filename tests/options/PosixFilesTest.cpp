// Whole-file reading and replacing on the real file system: a replacement either happens
// completely or leaves the old file as it was, with no temporary file left behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "components/platform/posix/Cp1251.h"
#include "components/platform/posix/PosixFiles.h"
#include "tests/options/TempDirectory.h"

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

TEST_F(PosixFilesTest, ReadsWholeFilesAndNothingElse) {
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
  EXPECT_EQ(readNative(dir / posix::cp1251ToUtf8(name)), "x");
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
  const bool replaced = files.replaceWhole(path("f"), std::string(100, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(readNative(path("f")), "old content");
  EXPECT_EQ(entries(), std::set<std::string>{"f"});
}

}  // namespace
}  // namespace zelmo
