// The settings store on real files beside the program: what is loaded into the two
// variables and the exact bytes written back at closing.

#include <gtest/gtest.h>
#include <unistd.h>

#include "components/kinds/GlobalVars.h"
#include "components/kinds/SettingsStore.h"
#include "components/kinds/SettingsVariable.h"
#include "components/platform/posix/Cp1251.h"
#include "components/platform/posix/PosixFiles.h"
#include "components/platform/test/TestDesktop.h"
#include "options/SettingsFile.h"
#include "tests/options/TempDirectory.h"

namespace zelmo {
namespace {

using testing::readNative;
using testing::TempDirectory;
using testing::writeNative;

// What a new settings file holds after a run with the defaults: Windows-1251 text, CR LF.
constexpr const char* kFreshFile = "[save]\r\nмелодия=4\r\nповерх всех окон=1\r\n";

// Drives a SettingsStore over real files in a temporary directory. LoadSettings fills two named
// variables from the file, or with the defaults where a key has no value; the tests look at them
// or change them, and SaveSettings puts their values back into the file's text. The store is
// handed no variable object: it and the fixture's variables meet in the cells of the same names.
// The program path held by the desktop decides in which directory the file is looked for.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the variables already exist when the cells are
  // emptied; their cells stay and lose just their values. The path has to be set before the first
  // load.
  SettingsStoreTest() {
    GlobalVars::emptyAllForTests();
    desktop.programPathValue = dir.path() + "/zelmo";
    EventDelivery::switchOn();
  }

  std::string settingsFile() const { return dir / "zelmo.ft"; }

  // The order matters: files and desktop must exist before the store that is built from them, and
  // dir, declared first, is destroyed last, after the objects that work in it.
  TempDirectory dir;
  posix::PosixFiles files;
  testing::TestDesktop desktop;
  kinds::SettingsStore store{files, desktop, kSettingsSection, kSettingsFileName, kSettingsEntries};
  kinds::SettingsVariable melody{kMelodyVariable};
  kinds::SettingsVariable onTop{kOnTopVariable};
};

TEST_F(SettingsStoreTest, WithoutAFileTheDefaultsAreLoadedAsTextAndWrittenAtClosing) {
  store.LoadSettings();
  // A default arrives as the text "4", of the same kind as a value read from the file, and not as
  // an integer.
  EXPECT_EQ(melody.Value().kind(), Kind::String);
  EXPECT_EQ(melody.Value().toText(), "4");
  EXPECT_EQ(onTop.Value().kind(), Kind::String);
  EXPECT_EQ(onTop.Value().toText(), "1");
  // Loading must not create the file; it appears with the first save.
  EXPECT_FALSE(readNative(settingsFile()));
  store.SaveSettings();
  EXPECT_EQ(readNative(settingsFile()), kFreshFile);
  EXPECT_EQ(TempDirectory::entries(dir.path()), std::set<std::string>{"zelmo.ft"});
}

// The saved text shows what a save may touch. A quoted "5" loads as 5 and its line stays as it is,
// quotes included, because it already says 5. A bare key without "=" counts as having no value, so
// the default 4 is loaded and the line becomes "мелодия=4".
TEST_F(SettingsStoreTest, FilesAreReadAndWrittenBackByteForByte) {
  struct Case {
    const char* name;
    const char* file;
    const char* melody;
    const char* onTop;
    const char* saved;
  } cases[] = {
      {"empty value stays empty", "[save]\r\nмелодия=\r\nповерх всех окон=0\r\n", "", "0",
       "[save]\r\nмелодия=\r\nповерх всех окон=0\r\n"},
      {"other sections and keys survive in place",
       "; hand-written\r\n[other]\r\nмелодия=9\r\nkey = v\r\n\r\n[save]\r\nwidth=5\r\nмелодия=2"
       "\r\n\r\n[tail]\r\nx=1\r\n",
       "2", "1",
       "; hand-written\r\n[other]\r\nмелодия=9\r\nkey = v\r\n\r\n[save]\r\nwidth=5\r\nмелодия=2"
       "\r\nповерх всех окон=1\r\n\r\n[tail]\r\nx=1\r\n"},
      {"LF line ends", "[save]\nмелодия=3\nповерх всех окон=0\n", "3", "0",
       "[save]\nмелодия=3\nповерх всех окон=0\n"},
      {"letter case and blanks", "[ SAVE ]\r\n  мелодия = 7 \r\n", "7", "1",
       "[ SAVE ]\r\n  мелодия = 7 \r\nповерх всех окон=1\r\n"},
      {"no section, no final line end", "[other]\r\na=1", "4", "1",
       "[other]\r\na=1\r\n[save]\r\nмелодия=4\r\nповерх всех окон=1\r\n"},
      {"quoted value", "[save]\r\nмелодия=\"5\"\r\n", "5", "1",
       "[save]\r\nмелодия=\"5\"\r\nповерх всех окон=1\r\n"},
      {"key without a value", "[save]\r\nмелодия\r\n", "4", "1", kFreshFile},
      {"not a number", "[save]\r\nмелодия=abc\r\n", "abc", "1",
       "[save]\r\nмелодия=abc\r\nповерх всех окон=1\r\n"},
      {"empty file", "", "4", "1", kFreshFile},
      {"Cyrillic names in upper case", "[SAVE]\r\nМЕЛОДИЯ=2\r\nПОВЕРХ ВСЕХ ОКОН=0\r\n", "2", "0",
       "[SAVE]\r\nМЕЛОДИЯ=2\r\nПОВЕРХ ВСЕХ ОКОН=0\r\n"},
      {"Cyrillic names capitalised", "[Save]\r\nМелодия=3\r\n", "3", "1",
       "[Save]\r\nМелодия=3\r\nповерх всех окон=1\r\n"},
  };
  // The cases share one store, so a load must replace what the case before left behind: the first
  // case leaves on-top at 0, and the second, whose file lacks that key, must get the default 1
  // again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeNative(settingsFile(), c.file);
    store.LoadSettings();
    EXPECT_EQ(melody.Value().toText(), c.melody);
    EXPECT_EQ(onTop.Value().toText(), c.onTop);
    store.SaveSettings();
    EXPECT_EQ(readNative(settingsFile()), c.saved);
  }
}

TEST_F(SettingsStoreTest, TheLastChoiceIsWrittenInDecimal) {
  writeNative(settingsFile(), "[save]\r\nмелодия=2\r\nповерх всех окон=1\r\n");
  store.LoadSettings();
  // Integers replace the loaded texts here, and the save turns them into decimal digits.
  melody.Store(Value(0));
  onTop.Store(Value(0));
  store.SaveSettings();
  EXPECT_EQ(readNative(settingsFile()), "[save]\r\nмелодия=0\r\nповерх всех окон=0\r\n");
  // No load comes between the two saves, so the second one must take up the variables' new values
  // by itself.
  melody.Store(Value(-3));
  onTop.Store(Value());  // an empty variable is written as empty text
  store.SaveSettings();
  EXPECT_EQ(readNative(settingsFile()), "[save]\r\nмелодия=-3\r\nповерх всех окон=\r\n");
}

// However the user spelled the section and the key, a new choice goes into that one key,
// which keeps its spelling; no second key is added.
TEST_F(SettingsStoreTest, EverySpellingOfTheNamesIsOneKey) {
  for (const char* section : {"save", "SAVE", "Save"}) {
    for (const char* key : {"мелодия", "МЕЛОДИЯ", "Мелодия", "мЕлОдИя"}) {
      // The same head begins both the file written and the text expected, so a changed spelling of
      // section or key would fail the comparison.
      const std::string head = "[" + std::string(section) + "]\r\n" + key + "=";
      SCOPED_TRACE(head);
      writeNative(settingsFile(), head + "2\r\n");
      store.LoadSettings();
      EXPECT_EQ(melody.Value().toText(), "2");
      melody.Store(Value(5));
      store.SaveSettings();
      EXPECT_EQ(readNative(settingsFile()), head + "5\r\nповерх всех окон=1\r\n");
    }
  }
}

// Of the 3000 digits the first 2047 are kept; the load still succeeds and does not fall back to
// the default.
TEST_F(SettingsStoreTest, LongValuesAreCutAt2047Bytes) {
  writeNative(settingsFile(), "[save]\r\nмелодия=" + std::string(3000, '7') + "\r\n");
  store.LoadSettings();
  EXPECT_EQ(melody.Value().toText(), std::string(2047, '7'));
}

TEST_F(SettingsStoreTest, TheFileBesideTheProgramIsUsedWhateverTheCurrentDirectory) {
  TempDirectory elsewhere;
  const std::string saved = std::filesystem::current_path();
  // The current directory belongs to the whole process, so it is put back before the values are
  // checked. The two files hold 6 and 9, which tells which one was read.
  ASSERT_EQ(::chdir(elsewhere.path().c_str()), 0);
  writeNative(settingsFile(), "[save]\r\nмелодия=6\r\n");
  writeNative(elsewhere / "zelmo.ft", "[save]\r\nмелодия=9\r\n");
  store.LoadSettings();
  store.SaveSettings();
  ASSERT_EQ(::chdir(saved.c_str()), 0);
  EXPECT_EQ(melody.Value().toText(), "6");
  EXPECT_EQ(readNative(settingsFile()), "[save]\r\nмелодия=6\r\nповерх всех окон=1\r\n");
  EXPECT_EQ(readNative(elsewhere / "zelmo.ft"), "[save]\r\nмелодия=9\r\n");
}

TEST_F(SettingsStoreTest, TheProgramDirectoryIsFoundAfreshAndMayHoldCyrillicLetters) {
  const std::string moved = posix::cp1251ToUtf8("Будильник");
  std::filesystem::create_directory(dir / moved);
  store.LoadSettings();
  // The program path is Windows-1251 text while the directory on disk has a UTF-8 name, hence the
  // conversion. The path changes between load and save, and the save must follow it instead of
  // using the directory seen at loading.
  desktop.programPathValue = posix::utf8ToCp1251(dir / moved) + "/zelmo";
  store.SaveSettings();
  EXPECT_EQ(readNative(dir / moved + "/zelmo.ft"), kFreshFile);
  EXPECT_FALSE(readNative(settingsFile()));
}

TEST_F(SettingsStoreTest, AnUnwritableFileOrDirectoryIsLeftSilently) {
  const std::string old = "[save]\r\nмелодия=2\r\n";
  writeNative(settingsFile(), old);
  if (!dir.makeUnwritable(settingsFile())) GTEST_SKIP() << "no way to make a file unwritable here";
  store.LoadSettings();
  melody.Store(Value(5));
  // The save gives the caller no sign of failure; the old bytes in the file are the evidence that
  // nothing was written.
  store.SaveSettings();
  EXPECT_EQ(readNative(settingsFile()), old);

  // The second half takes a directory without a settings file, where none can be created. The
  // empty listing also shows that no temporary file stays behind.
  TempDirectory locked;
  desktop.programPathValue = locked.path() + "/zelmo";
  if (!locked.makeUnwritable(locked.path())) GTEST_SKIP() << "no way to lock a directory here";
  store.SaveSettings();
  EXPECT_TRUE(TempDirectory::entries(locked.path()).empty());
}

TEST_F(SettingsStoreTest, ASaveInterruptedBeforeTheNewFileIsInPlaceKeepsTheOldOne) {
  const std::string old = "[other]\r\nkeep=me\r\n[save]\r\nмелодия=2\r\n";
  writeNative(settingsFile(), old);
  // This function takes the place of the final move. Answering false makes the replacement fail
  // after the new content has been written to a temporary file, so the old file must stay and the
  // temporary one must go.
  posix::PosixFiles interrupted([](const std::string&, const std::string&) { return false; });
  kinds::SettingsStore interruptedStore(interrupted, desktop, kSettingsSection, kSettingsFileName,
                                        kSettingsEntries);
  interruptedStore.LoadSettings();
  melody.Store(Value(8));
  interruptedStore.SaveSettings();
  EXPECT_EQ(readNative(settingsFile()), old);
  EXPECT_EQ(TempDirectory::entries(dir.path()), std::set<std::string>{"zelmo.ft"});
}

}  // namespace
}  // namespace zelmo
