// A program whose folder is named with characters outside Windows-1251 (日本, Ω) or with a
// byte that is no UTF-8: its path travels through the program as text and comes back to the
// file system byte for byte, so the settings are found beside the program and the autostart
// entry starts the real program.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "core/ProgramDirectory.h"
#include "options/Settings.h"
#include "platform/posix/PathText.h"
#include "platform/posix/PosixFiles.h"
#include "platform/posix/ProgramPath.h"
#include "platform/posix/XdgAutostart.h"
#include "platform/posix/XdgPlaces.h"
#include "platform/test/TestDesktop.h"
#include "tests/options/ExecLine.h"
#include "tests/options/ScopedEnvironment.h"
#include "tests/options/TempDirectory.h"
#include "text/FileText.h"

extern char** environ;

namespace zelmo {
namespace {

using testing::readNative;
using testing::TempDirectory;
using testing::writeNative;

// Names as the file system holds them: UTF-8 (u8 literals stay UTF-8 whatever the program's
// own narrow texts are), or not even that.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

const std::string kFolders[] = {utf8(u8"日本"),
                                utf8(u8"Ωmega"),
                                "\xFF",
                                "a\xC2\x98"
                                "b",
                                utf8(u8"Будильник"),
                                "100% \\back\\slash \"q\" `b` $HOME"};

TEST(PathText, EveryFileSystemPathComesBackByteForByte) {
  struct Case {
    std::string native;
    std::string text;  // as the program holds it
  } cases[] = {
      {"/opt/zelmo", "/opt/zelmo"},
      {utf8(u8"/opt/Будильник"), "/opt/Будильник"},
      {utf8(u8"/opt/Ω"),
       "/opt/\x98"
       "CE\x98"
       "A9"},
      {"/opt/\xFF/x",
       "/opt/\x98"
       "FF/x"},
      {"/opt/\xC2\x98",
       "/opt/\x98"
       "C2\x98"
       "98"},  // U+0098, which the escapes use
      {"/opt/\xE6\x97",
       "/opt/\x98"
       "E6\x98"
       "97"},  // a character cut short
      {"/opt/\xED\xA0\x80",
       "/opt/\x98"
       "ED\x98"
       "A0\x98"
       "80"},  // a surrogate
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(posix::pathText(c.native), c.text) << c.native;
    EXPECT_EQ(posix::nativePath(c.text), c.native) << c.native;
  }
  for (const std::string& folder : kFolders) {
    const std::string native = "/x/" + folder + "/zelmo";
    const std::string text = posix::pathText(native);
    EXPECT_EQ(posix::nativePath(text), native);
    // The portable code cuts the program's directory at its separator and adds its own names.
    EXPECT_EQ(posix::nativePath(programDirectory(text) + "zelmo.ft"), "/x/" + folder + "/zelmo.ft");
  }
  // Texts of the program that came from no path are plain Windows-1251, even the undefined
  // byte when no two hexadecimal digits follow it.
  EXPECT_EQ(posix::nativePath("\x98"
                              "zz\x98"
                              "A"),
            "\xC2\x98"
            "zz\xC2\x98"
            "A");
}

class ProgramFolderTest : public ::testing::TestWithParam<std::string> {
 protected:
  ProgramFolderTest() : folder(dir / GetParam()) { std::filesystem::create_directory(folder); }
  // The program path as the platform hands it to the program.
  std::string programPath() const { return posix::pathText(folder + "/zelmo"); }

  TempDirectory dir;
  std::string folder;
};

TEST_P(ProgramFolderTest, TheSettingsBesideTheProgramAreReadAndWritten) {
  writeNative(folder + "/zelmo.ft", "[save]\r\nмелодия=7\r\n");
  posix::PosixFiles files;
  testing::TestDesktop desktop;
  desktop.programPathValue = programPath();
  Settings settings{files, desktop};
  settings.load();
  EXPECT_EQ(settings.melody(), 7);
  settings.setMelody(2);
  settings.save();
  EXPECT_EQ(readNative(folder + "/zelmo.ft"), "[save]\r\nмелодия=2\r\nповерх всех окон=1\r\n");
  EXPECT_EQ(TempDirectory::entries(dir.path()), std::set<std::string>{GetParam()});
  // The folder may be written, so the program keeps its settings there.
  const std::string directory = programDirectory(programPath());
  EXPECT_EQ(posix::settingsDirectory(directory, true), directory);
}

// The entry's Exec line, read as a desktop would, starts the program in that folder: here a
// stand-in that leaves a mark.
TEST_P(ProgramFolderTest, TheAutostartEntryStartsTheRealProgram) {
  testing::ScopedEnvironment config("XDG_CONFIG_HOME");
  config.set(dir / "config");
  const std::string mark = dir / "started";
  writeNative(folder + "/zelmo", "#!/bin/sh\necho started > '" + mark + "'\n");
  ASSERT_EQ(::chmod((folder + "/zelmo").c_str(), 0755), 0);

  ASSERT_TRUE(
      posix::writeXdgAutostartEntry("Zelmob.exe", programDirectory(programPath()) + "zelmo", ""));
  const std::optional<std::string> entry = readNative(dir / "config/autostart/zelmob.desktop");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(text::isUtf8(*entry)) << "a desktop entry is UTF-8 text";
  const std::optional<std::vector<std::string>> command =
      testing::execArguments(testing::execLine(*entry));
  ASSERT_TRUE(command) << *entry;
  std::vector<char*> argv;
  for (const std::string& word : *command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t started = 0;
  ASSERT_EQ(::posix_spawn(&started, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  int status = 0;
  ::waitpid(started, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readNative(mark), "started\n") << *entry;
}

// The real program path: that test program, copied into the folder, reports where it is.
TEST_P(ProgramFolderTest, TheProgramFindsItsOwnPath) {
  const std::string copy = folder + "/zelmo";
  std::filesystem::copy_file("/proc/self/exe", copy);
  ASSERT_EQ(::chmod(copy.c_str(), 0755), 0);
  const std::string report = dir / "path";
  const std::string reportVariable = "ZELMO_REPORT_PROGRAM_PATH=" + report;
  char filter[] = "--gtest_filter=ProgramPathReport.*";
  char* argv[] = {const_cast<char*>(copy.c_str()), filter, nullptr};
  char* env[] = {const_cast<char*>(reportVariable.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  ::posix_spawn_file_actions_init(&quiet);
  ::posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, copy.c_str(), &quiet, nullptr, argv, env);
  ::posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(readNative(report), copy);
}

// Run only inside the copy above: the program path as the program gets it, back to bytes.
TEST(ProgramPathReport, WritesTheProgramPath) {
  const char* report = std::getenv("ZELMO_REPORT_PROGRAM_PATH");
  if (!report) GTEST_SKIP() << "run by TheProgramFindsItsOwnPath only";
  writeNative(report, posix::nativePath(posix::programPath()));
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramFolderTest, ::testing::ValuesIn(kFolders),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return "folder" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace zelmo
