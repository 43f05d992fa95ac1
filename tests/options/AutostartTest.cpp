// Start with the system: the block that writes the Run entry, and the Linux entry itself,
// an XDG autostart file whose Exec line names the program beside the portable code's program file.

#include <gtest/gtest.h>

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

// The launchers that read an entry agree on plain paths only (GLib and systemd's autostart
// generator unescape Exec differently, and systemd's units do not read back a working
// directory that is not plain): any other program is started by the shell, from a command
// of plain ASCII without a character either launcher takes differently, which goes into
// the program's directory itself.
TEST_F(XdgAutostartTest, OnlyPlainPathsAreNamedDirectly) {
  ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", "/opt/zelmo-1.2/my_apps/Zelmo.exe"));
  const std::string plain = *readNative(entryFile());
  EXPECT_EQ(execLine(plain), "/opt/zelmo-1.2/my_apps/zelmo");
  EXPECT_NE(plain.find("\nPath=/opt/zelmo-1.2/my_apps\n"), std::string::npos) << plain;

  for (const char* directory : {"/opt/my apps/", "/opt/100%/", "/opt/50%f/", "/opt/back\\slash/",
                                "/opt/a\"b$c`d/", "/opt/it's (x86); & <more>|~*?#/",
                                "/opt/tab\there/", "/opt/new\nline/", "/opt/Будильник/"}) {
    SCOPED_TRACE(directory);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", std::string(directory) + "Zelmo.exe"));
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

// Started in the program's directory, so that it finds what lies beside it.
TEST_F(XdgAutostartTest, TheEntryStartsAPlainProgramInItsDirectory) {
  struct Case {
    const char* programFile;
    const char* path;  // the Path line
  } cases[] = {
      {"/opt/zelmo/Zelmo.exe", "Path=/opt/zelmo"},
      {"/Zelmo.exe", "Path=/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programFile);
    ASSERT_TRUE(posix::writeXdgAutostartEntry("Zelmob.exe", c.programFile));
    const std::string entry = *readNative(entryFile());
    EXPECT_NE(entry.find(std::string("\n") + c.path + "\n"), std::string::npos) << entry;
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
    autostart.set(true);
    ASSERT_EQ(desktop.runEntryWrites.size(), 1u);
    EXPECT_EQ(desktop.runEntryWrites[0].name, "Zelmob.exe");
    EXPECT_EQ(desktop.runEntryWrites[0].programFile, c.programFile);
    EXPECT_TRUE(desktop.runEntryExists("Zelmob.exe", c.programFile));
    autostart.set(false);
    EXPECT_EQ(desktop.runEntryWrites.size(), 1u) << "clearing writes no entry";
    EXPECT_EQ(desktop.runEntryRemovals.back(), "Zelmob.exe");
    EXPECT_TRUE(desktop.runEntries.empty());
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
  desktop.runEntries["Zelmob.exe"] = "/opt/zelmo/Zelmo.exe";
  autostart.set(false);
  EXPECT_EQ(boxes, std::vector<std::string>{kWriteFailed});
}

// At start the box shows whether the session starts this very program.
TEST_F(AutostartBlockTest, IsSetWhenAnEntryStartsThisProgram) {
  desktop.programPathValue = "/opt/zelmo/zelmo";
  std::vector<bool> present{autostart.isSet()};
  desktop.runEntries["Zelmob.exe"] = "/elsewhere/Zelmo.exe";
  present.push_back(autostart.isSet());
  desktop.runEntries["Zelmob.exe"] = "/opt/zelmo/Zelmo.exe";
  present.push_back(autostart.isSet());
  EXPECT_EQ(present, (std::vector<bool>{false, false, true}));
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
