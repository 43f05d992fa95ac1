// Start with the system: the block that writes the Run entry, and the Linux entry itself,
// an XDG autostart file whose Exec line names the program beside the scheme's program file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "components/platform/posix/Cp1251.h"
#include "components/platform/posix/XdgAutostart.h"
#include "components/platform/test/TestDesktop.h"
#include "options/StartWithSystem.h"
#include "tests/options/ExecLine.h"
#include "tests/options/ScopedEnvironment.h"
#include "tests/options/TempDirectory.h"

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

TEST_F(XdgAutostartTest, WritesOneEntryNamingTheLinuxProgram) {
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/Zelmo.exe"));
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
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/Zelmo.exe"));
  EXPECT_EQ(readNative(entryFile()), expected);
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/usr/bin/Zelmo.exe"));
  EXPECT_EQ(execLine(*readNative(entryFile())), "/usr/bin/zelmo");
  EXPECT_EQ(TempDirectory::entries(dir / "config/autostart"),
            std::set<std::string>{"zelmob.desktop"});
}

TEST_F(XdgAutostartTest, PathsWithReservedCharactersAreQuotedAndEscaped) {
  struct Case {
    const char* directory;  // Windows-1251, as the scheme gives it
    const char* exec;       // the Exec value as written, empty when only the round trip counts
  } cases[] = {
      {"/opt/my apps/", "\"/opt/my apps/zelmo\""},
      {"/opt/tab\there/", "\"/opt/tab\\there/zelmo\""},
      {"/opt/new\nline/", "\"/opt/new\\nline/zelmo\""},
      {"/opt/it's (x86); & <more>|~*?#/", ""},
      {"/opt/Будильник 2/", ""},
      {"/opt/Будильник/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    ASSERT_TRUE(
        posix::writeXdgAutostartEntry("Zelmob.exe", std::string(c.directory) + "Zelmo.exe"));
    const std::string exec = execLine(*readNative(entryFile()));
    if (*c.exec) {
      EXPECT_EQ(exec, c.exec);
    }
    const auto arguments = execArguments(exec);
    ASSERT_TRUE(arguments) << exec;
    EXPECT_EQ(*arguments, std::vector<std::string>{posix::cp1251ToUtf8(c.directory) + "zelmo"});
  }
}

// Launchers unescape a backslash in Exec a different number of times, and take a percent
// sign in the program's own name for a field code: such a program is started by the shell,
// from a command that holds neither, and the directory is left to it too.
TEST_F(XdgAutostartTest, PathsTheLaunchersReadDifferentlyGoThroughTheShell) {
  for (const char* directory : {"/opt/100%/", "/opt/back\\slash/", "/opt/a\"b$c`d/"}) {
    SCOPED_TRACE(directory);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", std::string(directory) + "Zelmo.exe"));
    const std::string entry = *readNative(entryFile());
    const auto arguments = execArguments(execLine(entry));
    ASSERT_TRUE(arguments) << entry;
    ASSERT_EQ(arguments->size(), 3u) << entry;
    EXPECT_EQ((*arguments)[0], "/bin/sh");
    EXPECT_EQ((*arguments)[1], "-c");
    const std::string& script = (*arguments)[2];
    EXPECT_EQ(script.find('\\'), std::string::npos) << script;
    EXPECT_EQ(std::count(script.begin(), script.end(), '%'), 1) << "awk's own: " << script;
    EXPECT_EQ(entry.find("\nPath="), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTryExec=" + std::string(directory).substr(0, 5)), std::string::npos)
        << entry;
  }
}

// Started in the program's directory, so that it finds what lies beside it; the directory
// is a string value, never quoted.
TEST_F(XdgAutostartTest, TheEntryStartsTheProgramInItsDirectory) {
  struct Case {
    const char* programFile;  // Windows-1251, as the scheme gives it
    const char* path;         // the Path line, which the file holds in UTF-8
  } cases[] = {
      {"/opt/zelmo/Zelmo.exe", "Path=/opt/zelmo"},
      {"/home/u/Мой будильник/Zelmo.exe", "Path=/home/u/Мой будильник"},
      {"/Zelmo.exe", "Path=/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programFile);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", c.programFile));
    const std::string entry = *readNative(entryFile());
    EXPECT_NE(entry.find(std::string("\n") + posix::cp1251ToUtf8(c.path) + "\n"), std::string::npos)
        << entry;
  }
}

TEST_F(XdgAutostartTest, OtherProgramFilesAreNamedAsGiven) {
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/other"));
  EXPECT_EQ(execLine(*readNative(entryFile())), "/opt/zelmo/other");
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/NotZelmo.exe"));
  EXPECT_EQ(execLine(*readNative(entryFile())), "/opt/NotZelmo.exe");
}

TEST_F(XdgAutostartTest, WithoutXdgConfigHomeTheHomeConfigDirectoryIsUsed) {
  home.set(dir / "home");
  std::filesystem::create_directory(dir / "home");
  for (const char* ignored : {"", "relative/config"}) {
    SCOPED_TRACE(ignored);
    config.set(ignored);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/Zelmo.exe"));
    EXPECT_TRUE(readNative(dir / "home/.config/autostart/zelmob.desktop"));
  }
  config.unset();
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/Zelmo.exe"));
}

TEST_F(XdgAutostartTest, AnUnwritableLocationIsReported) {
  writeNative(dir / "file", "");
  config.set(dir / "file/config");  // beneath a file: no directory can be made there
  EXPECT_FALSE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/Zelmo.exe"));

  config.set(dir / "config");
  std::filesystem::create_directories(dir / "config/autostart");
  if (!dir.makeUnwritable(dir / "config/autostart"))
    GTEST_SKIP() << "no way to make a directory unwritable here";
  EXPECT_FALSE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo/Zelmo.exe"));
  EXPECT_TRUE(TempDirectory::entries(dir / "config/autostart").empty());
}

// The block, with the Run entry recorded.
class AutostartBlockTest : public ::testing::Test {
 protected:
  AutostartBlockTest() { EventDelivery::switchOn(); }

  testing::TestDesktop desktop;
  std::vector<std::string> boxes;
  StartWithSystem autostart{desktop, [&](const std::string& text) { boxes.push_back(text); }};
};

TEST_F(AutostartBlockTest, TickingWritesZelmoExeInTheProgramDirectoryAndClearingRemovesIt) {
  struct Case {
    const char* programPath;
    const char* programFile;
  } cases[] = {
      {"C:\\Alarm\\zelmob.exe", "C:\\Alarm\\Zelmo.exe"},
      {"C:\\Program Files\\Будильник\\Zelmob.exe", "C:\\Program Files\\Будильник\\Zelmo.exe"},
      {"/opt/my apps/zelmo", "/opt/my apps/Zelmo.exe"},
      {"zelmo", "Zelmo.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programPath);
    desktop.programPathValue = c.programPath;
    desktop.runEntryWrites.clear();
    autostart.Register(Value(1));
    ASSERT_EQ(desktop.runEntryWrites.size(), 1u);
    EXPECT_EQ(desktop.runEntryWrites[0].name, "Zelmob.exe");
    EXPECT_EQ(desktop.runEntryWrites[0].programFile, c.programFile);
    EXPECT_TRUE(desktop.runEntryExists("Zelmob.exe", c.programFile));
    autostart.Register(Value(0));
    EXPECT_EQ(desktop.runEntryWrites.size(), 1u) << "clearing writes no entry";
    EXPECT_EQ(desktop.runEntryRemovals.back(), "Zelmob.exe");
    EXPECT_TRUE(desktop.runEntries.empty());
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AutostartBlockTest, EachFailedWriteOrRemovalShowsTheErrorBoxOnce) {
  desktop.runEntryWritable = false;
  autostart.Register(Value(1));
  EXPECT_EQ(boxes, std::vector<std::string>{kWriteFailed});
  autostart.Register(Value(1));
  EXPECT_EQ(boxes, std::vector<std::string>(2, kWriteFailed));
  EXPECT_EQ(desktop.runEntryWrites.size(), 2u);

  // Nothing to remove is no failure; an entry that stays is.
  boxes.clear();
  desktop.runEntryRemovable = false;
  autostart.Register(Value(0));
  EXPECT_TRUE(boxes.empty());
  desktop.runEntries["Zelmob.exe"] = "/opt/zelmo/Zelmo.exe";
  autostart.Register(Value(0));
  EXPECT_EQ(boxes, std::vector<std::string>{kWriteFailed});
}

// At start the box shows whether the session starts this very program.
TEST_F(AutostartBlockTest, RecallTellsWhetherAnEntryStartsThisProgram) {
  std::vector<int64_t> present;
  Input box{[&](Value& v) { present.push_back(v.toInteger()); }};
  connect(autostart.Present, box);
  desktop.programPathValue = "/opt/zelmo/zelmo";
  autostart.Recall(Value());
  desktop.runEntries["Zelmob.exe"] = "/elsewhere/Zelmo.exe";
  autostart.Recall(Value());
  desktop.runEntries["Zelmob.exe"] = "/opt/zelmo/Zelmo.exe";
  autostart.Recall(Value());
  EXPECT_EQ(present, (std::vector<int64_t>{0, 0, 1}));
  EXPECT_TRUE(desktop.runEntryWrites.empty());
  EXPECT_TRUE(boxes.empty());
}

// The block writing the real Linux entry, as the desktop backend does.
class XdgDesktop : public testing::TestDesktop {
 public:
  bool writeRunEntry(const std::string& name, const std::string& programFile) override {
    return posix::writeXdgAutostartEntry(name, programFile);
  }
  bool removeRunEntry(const std::string& name) override {
    return posix::removeXdgAutostartEntry(name);
  }
  bool runEntryExists(const std::string& name, const std::string& programFile) const override {
    return posix::xdgAutostartEntryExists(name, programFile);
  }
};

TEST_F(XdgAutostartTest, TickingWritesTheEntryClearingRemovesIt) {
  XdgDesktop desktop;
  desktop.programPathValue = "/opt/my apps/zelmo";
  std::vector<std::string> boxes;
  StartWithSystem autostart(desktop, [&](const std::string& text) { boxes.push_back(text); });
  EventDelivery::switchOn();
  autostart.Register(Value(1));
  const auto ticked = readNative(entryFile());
  ASSERT_TRUE(ticked);
  EXPECT_EQ(execLine(*ticked), "\"/opt/my apps/zelmo\"");
  autostart.Register(Value(0));
  EXPECT_FALSE(readNative(entryFile()));
  EXPECT_TRUE(boxes.empty());

  writeNative(dir / "file", "");
  config.set(dir / "file/config");
  autostart.Register(Value(1));
  EXPECT_EQ(boxes, std::vector<std::string>(1, kWriteFailed));
}

}  // namespace
}  // namespace zelmo
