// Start with the system: the block that writes the Run entry, and the Linux entry itself,
// an XDG autostart file whose Exec line names the program beside the scheme's program file.

#include <gtest/gtest.h>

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
      {"/opt/a\"b$c`d\\e/", "\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/zelmo\""},
      {"/opt/100%/", "/opt/100%%/zelmo"},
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

// Started in the program's directory, so that it finds what lies beside it; the directory
// is a string value, never quoted.
TEST_F(XdgAutostartTest, TheEntryStartsTheProgramInItsDirectory) {
  struct Case {
    const char* programFile;  // Windows-1251, as the scheme gives it
    const char* path;         // the Path line, which the file holds in UTF-8
  } cases[] = {
      {"/opt/zelmo/Zelmo.exe", "Path=/opt/zelmo"},
      {"/home/u/Мой будильник/Zelmo.exe", "Path=/home/u/Мой будильник"},
      {"/opt/back\\slash/Zelmo.exe", "Path=/opt/back\\\\slash"},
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
  testing::TestDesktop desktop;
  std::vector<std::string> boxes;
  StartWithSystem autostart{desktop, [&](const std::string& text) { boxes.push_back(text); }};
};

TEST_F(AutostartBlockTest, EveryChangeWritesZelmoExeInTheProgramDirectory) {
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
    desktop.programPathValue = c.programPath;
    desktop.runEntryWrites.clear();
    autostart.registerEntry();
    autostart.registerEntry();
    ASSERT_EQ(desktop.runEntryWrites.size(), 2u) << c.programPath;
    for (const auto& write : desktop.runEntryWrites) {
      EXPECT_EQ(write.name, "Zelmob.exe");
      EXPECT_EQ(write.programFile, c.programFile);
    }
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AutostartBlockTest, EachFailedWriteShowsTheErrorBoxOnce) {
  desktop.runEntryWritable = false;
  autostart.registerEntry();
  EXPECT_EQ(boxes, std::vector<std::string>{kWriteFailed});
  autostart.registerEntry();
  autostart.registerEntry();
  EXPECT_EQ(boxes, std::vector<std::string>(3, kWriteFailed));
  EXPECT_EQ(desktop.runEntryWrites.size(), 3u);
}

// The block writing the real Linux entry, as the desktop backend does.
class XdgDesktop : public testing::TestDesktop {
 public:
  bool writeRunEntry(const std::string& name, const std::string& programFile) override {
    return posix::writeXdgAutostartEntry(name, programFile);
  }
};

TEST_F(XdgAutostartTest, TickingAndClearingTheBoxWriteTheSameEntry) {
  XdgDesktop desktop;
  desktop.programPathValue = "/opt/my apps/zelmo";
  std::vector<std::string> boxes;
  StartWithSystem autostart(desktop, [&](const std::string& text) { boxes.push_back(text); });
  autostart.registerEntry();
  const auto ticked = readNative(entryFile());
  ASSERT_TRUE(ticked);
  EXPECT_EQ(execLine(*ticked), "\"/opt/my apps/zelmo\"");
  autostart.registerEntry();
  EXPECT_EQ(readNative(entryFile()), ticked);
  EXPECT_TRUE(boxes.empty());

  writeNative(dir / "file", "");
  config.set(dir / "file/config");
  autostart.registerEntry();
  autostart.registerEntry();
  EXPECT_EQ(boxes, std::vector<std::string>(2, kWriteFailed));
}

}  // namespace
}  // namespace zelmo
