// Where the melody base is found: the current directory, beside the program, then the
// installed places the desktop names; the first base found is the one read, and the place it
// came from is where a session is to start the program so that it reads the same. None
// found is said in one line that names every place looked in.

#include <gtest/gtest.h>

#include <map>

#include "melody/MelodyBaseLoader.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

constexpr const char* kHere = "Speaker.txt";
constexpr const char* kBesideProgram = "/opt/zelmo/Speaker.txt";
constexpr const char* kUserData = "/home/u/.local/share/zelmo/Speaker.txt";
constexpr const char* kSystemData = "/usr/share/zelmo/Speaker.txt";

struct Loaded {
  std::vector<std::string> names;
  std::string startDirectory;
  std::vector<std::string> said;
};

// The names of the melodies loaded, one base of one melody per place so that the place read
// can be told by the name.
Loaded load(const std::vector<const char*>& places) {
  testing::TestPlatform platform;
  platform.desktop.programPathValue = "/opt/zelmo/zelmo";
  platform.desktop.sharedDataDirectoriesValue = {"/home/u/.local/share/zelmo/",
                                                 "/usr/share/zelmo/"};
  for (const char* place : places)
    platform.memoryFiles.files[place] = std::string("1 ") + place + "=C,100";
  MelodyBaseLoader loader(platform.memoryFiles, platform.desktop);
  Loaded loaded;
  loader.melodyFound.connect(
      [&](const MelodyLine& melody) { loaded.names.push_back(melody.name); });
  loader.load();
  loaded.startDirectory = loader.startDirectory();
  loaded.said = platform.desktop.said;
  return loaded;
}

TEST(MelodyBasePlaces, TheFirstPlaceThatHoldsABaseIsReadAndNamesTheStart) {
  struct Case {
    std::vector<const char*> present;
    const char* read;            // nullptr: no melodies
    const char* startDirectory;  // where a session starts the program to read it again
  } cases[] = {
      {{kHere, kBesideProgram, kUserData, kSystemData}, kHere, "."},
      {{kBesideProgram, kUserData, kSystemData}, kBesideProgram, "/opt/zelmo/"},
      {{kUserData, kSystemData}, kUserData, ""},
      {{kSystemData}, kSystemData, ""},
      {{}, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read ? c.read : "none");
    const std::vector<std::string> expected =
        c.read ? std::vector<std::string>{c.read} : std::vector<std::string>{};
    const Loaded loaded = load(c.present);
    EXPECT_EQ(loaded.names, expected);
    EXPECT_EQ(loaded.startDirectory, c.startDirectory);
    EXPECT_EQ(loaded.said.size(), c.read ? 0u : 1u);
  }
}

TEST(MelodyBasePlaces, NoBaseAnywhereIsSaidOnceNamingThePlaces) {
  EXPECT_EQ(load({}).said,
            std::vector<std::string>{"zelmo: no melody base Speaker.txt was found; looked in the "
                                     "current directory, /opt/zelmo/, /home/u/.local/share/zelmo/, "
                                     "/usr/share/zelmo/"});
  // A program whose directory is not known looks in the current directory alone.
  testing::TestPlatform platform;
  platform.desktop.programPathValue = "";
  MelodyBaseLoader loader(platform.memoryFiles, platform.desktop);
  loader.load();
  EXPECT_EQ(platform.desktop.said,
            std::vector<std::string>{
                "zelmo: no melody base Speaker.txt was found; looked in the current directory"});
}

TEST(MelodyBasePlaces, AnEmptyBaseFoundFirstIsStillTheBase) {
  testing::TestPlatform platform;
  platform.desktop.sharedDataDirectoriesValue = {"/usr/share/zelmo/"};
  platform.memoryFiles.files[kHere] = "";
  platform.memoryFiles.files[kSystemData] = "1 installed=C,100";
  MelodyBaseLoader loader(platform.memoryFiles, platform.desktop);
  int names = 0;
  loader.melodyFound.connect([&](const MelodyLine&) { ++names; });
  loader.load();
  EXPECT_EQ(names, 0);
}

}  // namespace
}  // namespace zelmo
