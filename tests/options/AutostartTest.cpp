// Start with the system: the block that writes the Run entry, and the Linux entry itself,
// an XDG autostart file whose Exec line names the program that runs and whose directory is
// the one the program is to start in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "options/StartWithSystem.h"
#include "platform/posix/XdgAutostart.h"
#include "platform/test/TestDesktop.h"
#include "tests/options/ExecLine.h"
#include "tests/options/ScopedEnvironment.h"
#include "tests/options/TempDirectory.h"
#include "text/FileText.h"

namespace zelmo {
namespace {

using testing::execArguments;
using testing::execLine;
using testing::readNative;
using testing::ScopedEnvironment;
using testing::TempDirectory;
using testing::writeNative;

constexpr const char* kWriteFailed = "Не удалось произвести запись в реестр";

class XdgAutostartTest : public ::testing::Test {
 protected:
  XdgAutostartTest() { config.set(dir / "config"); }
  std::string entryFile() const { return dir / "config/autostart/zelmob.desktop"; }

  TempDirectory dir;
  ScopedEnvironment config{"XDG_CONFIG_HOME"};
  ScopedEnvironment home{"HOME"};
};

TEST_F(XdgAutostartTest, WritesOneEntryNamingTheProgram) {
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/zelmo", ""));
  const std::string expected =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Zelmo\n"
      "Exec=/opt/zelmo/zelmo\n"
      "TryExec=/opt/zelmo/zelmo\n"
      "Path=/opt/zelmo\n"
      "Icon=zelmo\n"
      "Terminal=false\n"
      "X-GNOME-Autostart-enabled=true\n";
  EXPECT_EQ(readNative(entryFile()), expected);
  // Written again on every call, and still one entry.
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/zelmo", ""));
  EXPECT_EQ(readNative(entryFile()), expected);
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/usr/bin/zelmo", ""));
  EXPECT_EQ(execLine(*readNative(entryFile())), "/usr/bin/zelmo");
  EXPECT_EQ(TempDirectory::entries(dir / "config/autostart"),
            std::set<std::string>{"zelmob.desktop"});
}

// A path of letters, digits, blanks and punctuation that GLib's launcher and systemd's
// autostart generator both read alike in double quotes is named directly, quoted where it
// must be, with its directory in the Path key.
TEST_F(XdgAutostartTest, APathBothLaunchersReadAlikeIsNamedDirectly) {
  struct Case {
    const char* directory;
    const char* exec;  // the Exec line
  } cases[] = {
      {"/opt/zelmo-1.2/my_apps", "/opt/zelmo-1.2/my_apps/zelmo"},
      {"/home/u/my alarm", "\"/home/u/my alarm/zelmo\""},
      {"/opt/(x86); & <more>|~*?#", "\"/opt/(x86); & <more>|~*?#/zelmo\""},
      {"/opt/a=b@c[d]{e}!^+,:", "/opt/a=b@c[d]{e}!^+,:/zelmo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    ASSERT_TRUE(
        posix::writeXdgAutostartEntry("Zelmob.exe", std::string(c.directory) + "/zelmo", ""));
    const std::string entry = *readNative(entryFile());
    EXPECT_EQ(execLine(entry), c.exec);
    const auto arguments = execArguments(execLine(entry));
    ASSERT_TRUE(arguments) << entry;
    EXPECT_EQ(*arguments, std::vector<std::string>{std::string(c.directory) + "/zelmo"});
    EXPECT_NE(entry.find(std::string("\nPath=") + c.directory + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find(std::string("\nTryExec=") + c.directory + "/zelmo\n"), std::string::npos)
        << entry;
  }
}

// Any other program is started by the shell, from a command of plain ASCII without a
// character either launcher takes differently, which goes into the directory itself.
TEST_F(XdgAutostartTest, OtherPathsAreStartedByTheShellThatGoesIntoTheDirectory) {
  for (const char* directory :
       {"/opt/100%/", "/opt/50%f/", "/opt/back\\slash/", "/opt/a\"b$c`d/", "/opt/tab\there/",
        "/opt/new\nline/", "/opt/Будильник/", "/opt/trailing /", "/opt/it's/"}) {
    SCOPED_TRACE(directory);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", std::string(directory) + "zelmo", ""));
    const std::string entry = *readNative(entryFile());
    const auto arguments = execArguments(execLine(entry));
    ASSERT_TRUE(arguments) << entry;
    ASSERT_EQ(arguments->size(), 3u) << entry;
    EXPECT_EQ((*arguments)[0], "/bin/sh");
    EXPECT_EQ((*arguments)[1], "-c");
    const std::string& script = (*arguments)[2];
    EXPECT_EQ(script.find_first_of("\\$`\t\n"), std::string::npos) << script;
    EXPECT_TRUE(std::all_of(script.begin(), script.end(), [](char c) {
      return c >= ' ' && c <= '~';
    })) << script;
    for (size_t at = script.find('%'); at != std::string::npos; at = script.find('%', at + 1))
      EXPECT_EQ(script[at + 1], 'c') << "awk's own codes only: " << script;
    EXPECT_EQ(entry.find("\nPath="), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTryExec=" + text::cp1251ToUtf8(directory).substr(0, 5)),
              std::string::npos)
        << entry;
  }
}

// Started where it is asked to start: the program's own directory by default, the current
// one for ".", any other as given.
TEST_F(XdgAutostartTest, TheEntryStartsTheProgramInTheDirectoryAskedFor) {
  char* here = ::getcwd(nullptr, 0);
  ASSERT_NE(here, nullptr);
  const std::string current = here;
  std::free(here);
  struct Case {
    const char* programFile;
    const char* startDirectory;
    std::string path;  // the Path line
  } cases[] = {
      {"/opt/zelmo/zelmo", "", "Path=/opt/zelmo"},
      {"/zelmo", "", "Path=/"},
      {"/opt/zelmo/zelmo", "/home/u/alarm/", "Path=/home/u/alarm"},
      {"/opt/zelmo/zelmo", "/home/u/my alarm", "Path=/home/u/my alarm"},
      {"/opt/zelmo/zelmo", "/", "Path=/"},
      {"/opt/zelmo/zelmo", ".", "Path=" + current},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startDirectory);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", c.programFile, c.startDirectory));
    const std::string entry = *readNative(entryFile());
    EXPECT_NE(entry.find("\n" + c.path + "\n"), std::string::npos) << entry;
    EXPECT_TRUE(posix::xdgAutostartEntryExists("Zelmob.exe", c.programFile, c.startDirectory));
  }
  // A directory the launchers do not read alike is gone into by the shell.
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/zelmo", "/home/u/100%"));
  const std::string entry = *readNative(entryFile());
  EXPECT_EQ((*execArguments(execLine(entry)))[0], "/bin/sh") << entry;
  EXPECT_EQ(entry.find("\nPath="), std::string::npos) << entry;
  EXPECT_TRUE(posix::xdgAutostartEntryExists("Zelmob.exe", "/opt/zelmo/zelmo", "/home/u/100%"));
  EXPECT_FALSE(posix::xdgAutostartEntryExists("Zelmob.exe", "/opt/zelmo/zelmo", "/home/u/50%"));
  EXPECT_FALSE(posix::xdgAutostartEntryExists("Zelmob.exe", "/opt/zelmo/zelmo", ""));
}

// An entry is read from wherever the session starts: one that cannot name the program or
// its directory by an absolute path is not written, and none counts for such a program.
TEST_F(XdgAutostartTest, NoEntryNamesTheProgramOrItsDirectoryByARelativePath) {
  struct Case {
    const char* programFile;
    const char* startDirectory;
  } cases[] = {
      {"./zelmo", ""}, {"zelmo", ""}, {"", ""}, {"./zelmo", "."}, {"/opt/zelmo/zelmo", "run/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.programFile) + " in " + c.startDirectory);
    EXPECT_FALSE(posix::writeXdgAutostartEntry("Zelmob.exe", c.programFile, c.startDirectory));
    EXPECT_FALSE(readNative(entryFile()));
    EXPECT_FALSE(posix::xdgAutostartEntryExists("Zelmob.exe", c.programFile, c.startDirectory));
  }
}

TEST_F(XdgAutostartTest, WithoutXdgConfigHomeTheHomeConfigDirectoryIsUsed) {
  home.set(dir / "home");
  std::filesystem::create_directory(dir / "home");
  for (const char* ignored : {"", "relative/config"}) {
    SCOPED_TRACE(ignored);
    config.set(ignored);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/zelmo", ""));
    EXPECT_TRUE(readNative(dir / "home/.config/autostart/zelmob.desktop"));
  }
  config.unset();
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/zelmo", ""));
}

TEST_F(XdgAutostartTest, AnUnwritableLocationIsReported) {
  writeNative(dir / "file", "");
  config.set(dir / "file/config");  // beneath a file: no directory can be made there
  EXPECT_FALSE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/zelmo", ""));

  config.set(dir / "config");
  std::filesystem::create_directories(dir / "config/autostart");
  if (!dir.makeUnwritable(dir / "config/autostart"))
    GTEST_SKIP() << "no way to make a directory unwritable here";
  EXPECT_FALSE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/zelmo", ""));
  EXPECT_TRUE(TempDirectory::entries(dir / "config/autostart").empty());
}

// The block, with the Run entry recorded.
class AutostartBlockTest : public ::testing::Test {
 protected:
  testing::TestDesktop desktop;
  std::vector<std::string> boxes;
  StartWithSystem autostart{desktop, [&](const std::string& text) { boxes.push_back(text); }};
};

// The desktop names the program that runs; the block says where it is to start.
TEST_F(AutostartBlockTest, TickingWritesTheEntryWhereTheProgramStartsAndClearingRemovesIt) {
  struct Case {
    const char* programPath;
    const char* startDirectory;
  } cases[] = {
      {"C:\\Alarm\\Alarm.exe", ""},
      {"C:\\Program Files\\Будильник\\Будильник.exe", "."},
      {"/opt/my apps/zelmo", "/home/u/alarm/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programPath);
    desktop.programPathValue = c.programPath;
    desktop.runEntryWrites.clear();
    autostart.startIn(c.startDirectory);
    autostart.set(true);
    ASSERT_EQ(desktop.runEntryWrites.size(), 1u);
    EXPECT_EQ(desktop.runEntryWrites[0].name, "Zelmob.exe");
    EXPECT_EQ(desktop.runEntryWrites[0].entry.programFile, c.programPath);
    EXPECT_EQ(desktop.runEntryWrites[0].entry.startDirectory, c.startDirectory);
    EXPECT_TRUE(autostart.isSet());
    autostart.set(false);
    EXPECT_EQ(desktop.runEntryWrites.size(), 1u) << "clearing writes no entry";
    EXPECT_EQ(desktop.runEntryRemovals.back(), "Zelmob.exe");
    EXPECT_TRUE(desktop.runEntries.empty());
    EXPECT_FALSE(autostart.isSet());
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AutostartBlockTest, EachFailedWriteOrRemovalShowsTheErrorBoxOnce) {
  desktop.runEntryWritable = false;
  autostart.set(true);
  EXPECT_EQ(boxes, std::vector<std::string>{kWriteFailed});
  autostart.set(true);
  EXPECT_EQ(boxes, std::vector<std::string>(2, kWriteFailed));
  EXPECT_EQ(desktop.runEntryWrites.size(), 2u);

  // Nothing to remove is no failure; an entry that stays is.
  boxes.clear();
  desktop.runEntryRemovable = false;
  autostart.set(false);
  EXPECT_TRUE(boxes.empty());
  desktop.runEntries["Zelmob.exe"] = {"/opt/zelmo/zelmo", ""};
  autostart.set(false);
  EXPECT_EQ(boxes, std::vector<std::string>{kWriteFailed});
}

// At start the box shows whether the session starts this very program where this run
// would start it.
TEST_F(AutostartBlockTest, IsSetWhenAnEntryStartsThisProgramWhereItWouldStart) {
  desktop.programPathValue = "/opt/zelmo/zelmo";
  autostart.startIn(".");
  std::vector<bool> present{autostart.isSet()};
  desktop.runEntries["Zelmob.exe"] = {"/elsewhere/zelmo", "."};
  present.push_back(autostart.isSet());
  desktop.runEntries["Zelmob.exe"] = {"/opt/zelmo/zelmo", ""};
  present.push_back(autostart.isSet());
  desktop.runEntries["Zelmob.exe"] = {"/opt/zelmo/zelmo", "."};
  present.push_back(autostart.isSet());
  EXPECT_EQ(present, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(desktop.runEntryWrites.empty());
  EXPECT_TRUE(boxes.empty());
}

// The block writing the real Linux entry, as the desktop backend does.
class XdgDesktop : public testing::TestDesktop {
 public:
  bool writeRunEntry(const std::string& name, const std::string& startDirectory) override {
    return posix::writeXdgAutostartEntry(name, programPathValue, startDirectory);
  }
  bool removeRunEntry(const std::string& name) override {
    return posix::removeXdgAutostartEntry(name);
  }
  bool runEntryExists(const std::string& name, const std::string& startDirectory) const override {
    return posix::xdgAutostartEntryExists(name, programPathValue, startDirectory);
  }
};

TEST_F(XdgAutostartTest, TickingWritesTheEntryClearingRemovesIt) {
  XdgDesktop desktop;
  desktop.programPathValue = "/opt/my_apps/zelmo";
  std::vector<std::string> boxes;
  StartWithSystem autostart(desktop, [&](const std::string& text) { boxes.push_back(text); });
  autostart.set(true);
  const auto ticked = readNative(entryFile());
  ASSERT_TRUE(ticked);
  EXPECT_EQ(execLine(*ticked), "/opt/my_apps/zelmo");
  autostart.set(false);
  EXPECT_FALSE(readNative(entryFile()));
  EXPECT_TRUE(boxes.empty());

  writeNative(dir / "file", "");
  config.set(dir / "file/config");
  autostart.set(true);
  EXPECT_EQ(boxes, std::vector<std::string>(1, kWriteFailed));
}

}  // namespace
}  // namespace zelmo
