// Where the Linux desktop keeps the program's files: the installed melody base's places,
// and the settings file beside a portable copy or in the user's configuration directory when
// the program's directory cannot be written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "options/Settings.h"
#include "platform/posix/PosixFiles.h"
#include "platform/posix/XdgPlaces.h"
#include "platform/test/TestDesktop.h"
#include "tests/options/ScopedEnvironment.h"
#include "tests/options/TempDirectory.h"
#include "text/FileText.h"

namespace zelmo {
namespace {

using testing::readNative;
using testing::ScopedEnvironment;
using testing::TempDirectory;

class XdgPlaces : public ::testing::Test {
 protected:
  XdgPlaces() {
    home.set(dir / "home");
    config.unset();
    dataHome.unset();
    dataDirs.unset();
    std::filesystem::create_directories(dir / "home");
    std::filesystem::create_directories(dir / "program");
  }

  std::string programDirectory() const { return dir / "program/"; }
  bool lockProgramDirectory() { return dir.makeUnwritable(dir / "program"); }

  TempDirectory dir;
  ScopedEnvironment home{"HOME"};
  ScopedEnvironment config{"XDG_CONFIG_HOME"};
  ScopedEnvironment dataHome{"XDG_DATA_HOME"};
  ScopedEnvironment dataDirs{"XDG_DATA_DIRS"};
};

TEST_F(XdgPlaces, InstalledDataLiesUnderTheUsersThenEachSystemDataDirectory) {
  struct Case {
    const char* dataHome;  // nullptr: unset
    const char* dataDirs;
    std::vector<std::string> expected;  // "~" stands for the home directory
  } cases[] = {
      {nullptr, nullptr, {"~/.local/share/zelmo/", "/usr/local/share/zelmo/", "/usr/share/zelmo/"}},
      {"/data/me", "/a:/b/", {"/data/me/zelmo/", "/a/zelmo/", "/b/zelmo/"}},
      // Relative and empty entries are to be ignored; none left means the defaults.
      {"relative", "rel:/x::", {"~/.local/share/zelmo/", "/x/zelmo/"}},
      {"", "relative", {"~/.local/share/zelmo/", "/usr/local/share/zelmo/", "/usr/share/zelmo/"}},
      {"/дом/данные", "/usr/share", {"/дом/данные/zelmo/", "/usr/share/zelmo/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dataHome ? c.dataHome : "unset") + " " +
                 (c.dataDirs ? c.dataDirs : "unset"));
    c.dataHome ? dataHome.set(text::cp1251ToUtf8(c.dataHome)) : dataHome.unset();
    c.dataDirs ? dataDirs.set(c.dataDirs) : dataDirs.unset();
    std::vector<std::string> expected;
    for (const std::string& place : c.expected)
      expected.push_back(place[0] == '~' ? text::utf8ToCp1251(dir / "home") + place.substr(1)
                                         : place);
    EXPECT_EQ(posix::installedDataDirectories(), expected);
  }
}

TEST_F(XdgPlaces, APortableCopyKeepsItsSettingsBesideIt) {
  for (bool forSaving : {false, true})
    EXPECT_EQ(posix::settingsDirectory(programDirectory(), forSaving), programDirectory());
  EXPECT_FALSE(std::filesystem::exists(dir / "home/.config"));
}

TEST_F(XdgPlaces, AnInstalledProgramKeepsTheSettingsInTheUsersConfiguration) {
  if (!lockProgramDirectory()) GTEST_SKIP() << "no way to make a directory unwritable here";
  struct Case {
    const char* configHome;  // nullptr: unset
    std::string expected;
  } cases[] = {
      {nullptr, dir / "home/.config/zelmo/"},
      {"relative", dir / "home/.config/zelmo/"},
      {"", dir / "home/.config/zelmo/"},
  };
  for (const Case& c : cases) {
    c.configHome ? config.set(c.configHome) : config.unset();
    // Looking, for reading, makes none.
    EXPECT_EQ(posix::settingsDirectory(programDirectory(), false), c.expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "home/.config"));
  }
  // A directory of Cyrillic letters: set in the file system's UTF-8, given back in
  // Windows-1251.
  const std::string configHome = dir / text::cp1251ToUtf8("настройки");
  config.set(configHome);
  const std::string place = dir.path() + "/настройки/zelmo/";
  EXPECT_EQ(posix::settingsDirectory(programDirectory(), false), place);
  EXPECT_FALSE(std::filesystem::exists(configHome));
  // Wanted for saving, it is made, private to the user.
  EXPECT_EQ(posix::settingsDirectory(programDirectory(), true), place);
  struct stat status {};
  ASSERT_EQ(::stat((configHome + "/zelmo").c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// The settings store on the Linux desktop's places, as the program uses it.
class LinuxDesktop : public testing::TestDesktop {
 public:
  std::string settingsDirectory(const std::string& programDirectory, bool forSaving) override {
    return posix::settingsDirectory(programDirectory, forSaving);
  }
  std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                           bool forSaving) override {
    return posix::settingsFile(programDirectory, fileName, forSaving);
  }
};

class InstalledSettings : public XdgPlaces {
 protected:
  InstalledSettings() {
    desktop.programPathValue = text::utf8ToCp1251(dir / "program/zelmo");
    config.set(dir / "home/.config");
  }
  // One run of the program: load at start, the user's choice if any, save at closing.
  void run(std::optional<int> choice) {
    Settings settings{files, desktop};
    settings.load();
    loaded.push_back(settings.melody());
    if (choice) settings.setMelody(*choice);
    settings.save();
  }

  posix::PosixFiles files;
  LinuxDesktop desktop;
  std::vector<int> loaded;
};

TEST_F(InstalledSettings, AChoiceSurvivesARestartThroughTheUsersFile) {
  if (!lockProgramDirectory()) GTEST_SKIP() << "no way to make a directory unwritable here";
  run(2);
  run(std::nullopt);
  EXPECT_EQ(loaded, (std::vector<int>{4, 2}));
  EXPECT_EQ(readNative(dir / "home/.config/zelmo/zelmo.ft"),
            std::string("[save]\r\nмелодия=2\r\nповерх всех окон=1\r\n"));
  EXPECT_TRUE(TempDirectory::entries(dir / "program").empty());
}

// A copy on a medium it cannot write keeps the choice it was given there: the file beside it
// is read while the user's place has none, and carried over into it at the first save.
TEST_F(InstalledSettings, AFileBesideAnUnwritableProgramIsReadUntilTheUsersPlaceHasOne) {
  testing::writeNative(dir / "program/zelmo.ft", "[save]\r\nмелодия=1\r\n");
  if (!lockProgramDirectory()) GTEST_SKIP() << "no way to make a directory unwritable here";
  run(std::nullopt);
  run(3);
  run(std::nullopt);
  EXPECT_EQ(loaded, (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(readNative(dir / "home/.config/zelmo/zelmo.ft"),
            std::string("[save]\r\nмелодия=3\r\nповерх всех окон=1\r\n"));
  EXPECT_EQ(readNative(dir / "program/zelmo.ft"), std::string("[save]\r\nмелодия=1\r\n"));
}

}  // namespace
}  // namespace zelmo
