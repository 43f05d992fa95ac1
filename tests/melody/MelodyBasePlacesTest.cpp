// Where the melody base is found: the current directory, beside the program, then the
// installed places the desktop names; the first base found is the one read.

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

// The names of the melodies loaded, one base of one melody per place so that the place read
// can be told by the name.
std::vector<std::string> namesLoaded(const std::vector<const char*>& places) {
  testing::TestPlatform platform;
  platform.desktop.programPathValue = "/opt/zelmo/zelmo";
  platform.desktop.sharedDataDirectoriesValue = {"/home/u/.local/share/zelmo/",
                                                 "/usr/share/zelmo/"};
  for (const char* place : places)
    platform.memoryFiles.files[place] = std::string("1 ") + place + "=C,100";
  MelodyBaseLoader loader(platform.memoryFiles, platform.desktop);
  std::vector<std::string> names;
  loader.melodyFound.connect([&](const MelodyLine& melody) { names.push_back(melody.name); });
  loader.load();
  return names;
}

TEST(MelodyBasePlaces, TheFirstPlaceThatHoldsABaseIsRead) {
  struct Case {
    std::vector<const char*> present;
    const char* read;  // nullptr: no melodies
  } cases[] = {
      {{kHere, kBesideProgram, kUserData, kSystemData}, kHere},
      {{kBesideProgram, kUserData, kSystemData}, kBesideProgram},
      {{kUserData, kSystemData}, kUserData},
      {{kSystemData}, kSystemData},
      {{}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read ? c.read : "none");
    const std::vector<std::string> expected =
        c.read ? std::vector<std::string>{c.read} : std::vector<std::string>{};
    EXPECT_EQ(namesLoaded(c.present), expected);
  }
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
