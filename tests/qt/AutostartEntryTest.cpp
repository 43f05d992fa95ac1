// Start with the session on Linux desktops: the XDG autostart entry that the desktop
// services write for the program that runs (here the test), find and take away again.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix/PathText.h"
#include "platform/posix/ProgramPath.h"
#include "platform/qt/QtDesktop.h"
#include "tests/options/ScopedEnvironment.h"
#include "tests/options/TempDirectory.h"

namespace zelmo::qt::testing {
namespace {

using zelmo::testing::readNative;
using zelmo::testing::ScopedEnvironment;
using zelmo::testing::TempDirectory;
using zelmo::testing::writeNative;

constexpr const char* kName = "Zelmob.exe";
// The program's own directory, as the block asks when no melody base told another.
constexpr const char* kOwnDirectory = "";

// The program file that runs, as the entry names it.
std::string program() {
  return posix::nativePath(posix::programPath());
}

class AutostartEntry : public ::testing::Test {
 protected:
  AutostartEntry() { config.set(dir / "config"); }
  std::string entryFile() const { return dir / "config/autostart/zelmob.desktop"; }
  // The entry as written, with one line replaced or added.
  void editEntry(const std::string& line, const std::string& replacement) {
    std::string entry = *readNative(entryFile());
    const size_t at = entry.find(line);
    if (at == std::string::npos) {
      entry += replacement + "\n";
    } else {
      entry.replace(at, line.size(), replacement);
    }
    writeNative(entryFile(), entry);
  }

  TempDirectory dir;
  ScopedEnvironment config{"XDG_CONFIG_HOME"};
  QtDesktop desktop;
};

TEST_F(AutostartEntry, WrittenFoundAndRemoved) {
  EXPECT_FALSE(desktop.runEntryExists(kName, kOwnDirectory));
  // Nothing to remove: no failure.
  EXPECT_TRUE(desktop.removeRunEntry(kName));

  ASSERT_TRUE(desktop.writeRunEntry(kName, kOwnDirectory));
  EXPECT_TRUE(desktop.runEntryExists(kName, kOwnDirectory));
  EXPECT_FALSE(desktop.runEntryExists(kName, "/elsewhere"));
  EXPECT_FALSE(desktop.runEntryExists("Other.exe", kOwnDirectory));
  // A session skips the entry once the program is gone.
  EXPECT_NE(readNative(entryFile())->find("\nTryExec=" + program() + "\n"), std::string::npos);

  EXPECT_TRUE(desktop.removeRunEntry(kName));
  EXPECT_FALSE(readNative(entryFile()));
  EXPECT_FALSE(desktop.runEntryExists(kName, kOwnDirectory));
  EXPECT_TRUE(TempDirectory::entries(dir / "config/autostart").empty());
}

// What the box shows at start: only an active entry that starts this very program ticks it.
TEST_F(AutostartEntry, OnlyAnActiveEntryStartingThisProgramCounts) {
  const std::string exec = "Exec=" + program();
  struct Case {
    std::string line;         // a line of the entry as written
    std::string replacement;  // what the user or another program made of it
    bool counts;
  } cases[] = {
      {exec, exec, true},
      {exec, "Exec = " + program(), true},
      {exec, "Exec=/usr/bin/zelmo", false},
      {exec, exec + " /ih", false},
      {"\nPath=", "\nPath=/elsewhere\nX-Path=", false},
      {"X-GNOME-Autostart-enabled=true", "X-GNOME-Autostart-enabled=false", false},
      {"Hidden=", "Hidden=true", false},
      {"Hidden=", "Hidden=false", true},
      {"[Desktop Entry]", "[Desktop Action other]\n" + exec + "\n[Desktop Entry]", true},
      {exec, "[Other Group]\n" + exec, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement);
    ASSERT_TRUE(desktop.writeRunEntry(kName, kOwnDirectory));
    editEntry(c.line, c.replacement);
    EXPECT_EQ(desktop.runEntryExists(kName, kOwnDirectory), c.counts) << *readNative(entryFile());
  }
  // Lines ended by CR LF, as an editor on another system saves them.
  ASSERT_TRUE(desktop.writeRunEntry(kName, kOwnDirectory));
  std::string entry = *readNative(entryFile());
  for (size_t at = 0; (at = entry.find('\n', at)) != std::string::npos; at += 2)
    entry.insert(entry.begin() + static_cast<std::ptrdiff_t>(at), '\r');
  writeNative(entryFile(), entry);
  EXPECT_TRUE(desktop.runEntryExists(kName, kOwnDirectory));
}

TEST_F(AutostartEntry, AnEntryThatCannotBeRemovedIsReported) {
  ASSERT_TRUE(desktop.writeRunEntry(kName, kOwnDirectory));
  if (!dir.makeUnwritable(dir / "config/autostart"))
    GTEST_SKIP() << "no way to make a directory unwritable here";
  EXPECT_FALSE(desktop.removeRunEntry(kName));
  EXPECT_TRUE(desktop.runEntryExists(kName, kOwnDirectory));
}

}  // namespace
}  // namespace zelmo::qt::testing
