// The settings on real files beside the program: what is read from the file, what the
// program is answered, and the exact bytes written back at closing.

#include <gtest/gtest.h>
#include <unistd.h>

#include "options/Settings.h"
#include "platform/posix/PosixFiles.h"
#include "platform/test/TestDesktop.h"
#include "tests/options/TempDirectory.h"
#include "text/FileText.h"

namespace zelmo {
namespace {

using testing::readNative;
using testing::TempDirectory;
using testing::writeNative;

// What a new settings file holds after a run with the defaults: Windows-1251 text, CR LF.
constexpr const char* kFreshFile = "[save]\r\nмелодия=4\r\nповерх всех окон=1\r\n";

// Drives Settings over real files in a temporary directory: load reads the file, melody and onTop
// answer its texts as a number and a yes or no, the setters record a choice, and save writes the
// result back. A text that was loaded and not replaced by a choice goes back as text, even where
// the program reads it as 0. Failed saves are collected in the desktop's notSaved list, which the
// later tests inspect. The desktop's program path decides where the file lies, so it must be set
// before load.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() { desktop.programPathValue = dir.path() + "/zelmo"; }

  std::string settingsFile() const { return dir / "zelmo.ft"; }

  // The order matters: files and desktop must exist before settings is built from them, and dir is
  // destroyed last, once nothing works in it any more.
  TempDirectory dir;
  posix::PosixFiles files;
  testing::TestDesktop desktop;
  Settings settings{files, desktop};
};

TEST_F(SettingsTest, WithoutAFileTheDefaultsAreAnsweredAndWrittenAtClosing) {
  settings.load();
  EXPECT_EQ(settings.melody(), 4);
  EXPECT_TRUE(settings.onTop());
  EXPECT_FALSE(readNative(settingsFile())) << "loading writes none";
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), kFreshFile);
  EXPECT_EQ(TempDirectory::entries(dir.path()), std::set<std::string>{"zelmo.ft"});
}

// The answer and the saved text are checked apart because they may differ: "12abc" is answered as
// 12 and "abc" as 0, yet both go back into the file unchanged. Keys with no value get the defaults
// 4 and 1, and those are written out.
TEST_F(SettingsTest, FilesAreReadAndWrittenBackByteForByte) {
  struct Case {
    const char* name;
    const char* file;
    int melody;
    bool onTop;
    const char* saved;
  } cases[] = {
      {"empty value stays empty", "[save]\r\nмелодия=\r\nповерх всех окон=0\r\n", 0, false,
       "[save]\r\nмелодия=\r\nповерх всех окон=0\r\n"},
      {"other sections and keys survive in place",
       "; hand-written\r\n[other]\r\nмелодия=9\r\nkey = v\r\n\r\n[save]\r\nwidth=5\r\nмелодия=2"
       "\r\n\r\n[tail]\r\nx=1\r\n",
       2, true,
       "; hand-written\r\n[other]\r\nмелодия=9\r\nkey = v\r\n\r\n[save]\r\nwidth=5\r\nмелодия=2"
       "\r\nповерх всех окон=1\r\n\r\n[tail]\r\nx=1\r\n"},
      {"LF line ends", "[save]\nмелодия=3\nповерх всех окон=0\n", 3, false,
       "[save]\nмелодия=3\nповерх всех окон=0\n"},
      {"letter case and blanks", "[ SAVE ]\r\n  мелодия = 7 \r\n", 7, true,
       "[ SAVE ]\r\n  мелодия = 7 \r\nповерх всех окон=1\r\n"},
      {"no section, no final line end", "[other]\r\na=1", 4, true,
       "[other]\r\na=1\r\n[save]\r\nмелодия=4\r\nповерх всех окон=1\r\n"},
      {"quoted value", "[save]\r\nмелодия=\"5\"\r\n", 5, true,
       "[save]\r\nмелодия=\"5\"\r\nповерх всех окон=1\r\n"},
      {"key without a value", "[save]\r\nмелодия\r\n", 4, true, kFreshFile},
      {"not a number is kept as text", "[save]\r\nмелодия=abc\r\nповерх всех окон=да\r\n", 0, false,
       "[save]\r\nмелодия=abc\r\nповерх всех окон=да\r\n"},
      {"a number up to its first other character", "[save]\r\nмелодия=12abc\r\n", 12, true,
       "[save]\r\nмелодия=12abc\r\nповерх всех окон=1\r\n"},
      {"empty file", "", 4, true, kFreshFile},
      {"Cyrillic names in upper case", "[SAVE]\r\nМЕЛОДИЯ=2\r\nПОВЕРХ ВСЕХ ОКОН=0\r\n", 2, false,
       "[SAVE]\r\nМЕЛОДИЯ=2\r\nПОВЕРХ ВСЕХ ОКОН=0\r\n"},
      {"Cyrillic names capitalised", "[Save]\r\nМелодия=3\r\n", 3, true,
       "[Save]\r\nМелодия=3\r\nповерх всех окон=1\r\n"},
  };
  // One Settings object serves all the cases, so each load must drop what the case before left:
  // after the first case on-top is false, and the second, without that key, must answer true.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeNative(settingsFile(), c.file);
    settings.load();
    EXPECT_EQ(settings.melody(), c.melody);
    EXPECT_EQ(settings.onTop(), c.onTop);
    // No setter has been called, so this save may add missing keys but must not rewrite a text it
    // merely read.
    settings.save();
    EXPECT_EQ(readNative(settingsFile()), c.saved);
  }
}

// Only a stored text that reads as the integer 0 leaves the window in the normal order.
TEST_F(SettingsTest, OnTopUnlessTheStoredTextReadsAsZero) {
  // Reading stops at the first character that does not belong to an integer: "1x" gives 1, "0.5"
  // gives 0, and "no" or "x1" give 0 for want of leading digits. Quotes are taken off first, so a
  // quoted 0 also counts as 0. An empty text gives 0 too, unlike a missing key, which gives the
  // default.
  struct Case {
    const char* stored;
    bool onTop;
  } cases[] = {
      {"1", true},   {"2", true}, {"-1", true},  {"1x", true},  {"0", false},   {"00", false},
      {"-0", false}, {"", false}, {"no", false}, {"x1", false}, {"0.5", false}, {"\"0\"", false},
  };
  for (const Case& c : cases) {
    writeNative(settingsFile(), std::string("[save]\r\nповерх всех окон=") + c.stored + "\r\n");
    settings.load();
    EXPECT_EQ(settings.onTop(), c.onTop) << c.stored;
  }
}

TEST_F(SettingsTest, TheLastChoiceIsWrittenInDecimal) {
  writeNative(settingsFile(), "[save]\r\nмелодия=2\r\nповерх всех окон=1\r\n");
  settings.load();
  settings.setMelody(0);
  settings.setOnTop(false);
  // The choice is answered at once, before it is saved.
  EXPECT_EQ(settings.melody(), 0);
  EXPECT_FALSE(settings.onTop());
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), "[save]\r\nмелодия=0\r\nповерх всех окон=0\r\n");
  // The setters are used again after a save and without a load, so saving must not end the life of
  // the object. The negative number keeps its sign in the file.
  settings.setMelody(-3);
  settings.setOnTop(true);
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), "[save]\r\nмелодия=-3\r\nповерх всех окон=1\r\n");
}

// A text the program cannot read is replaced only by a choice of the user; loading again
// brings back what the file says, choices made before it forgotten.
TEST_F(SettingsTest, AChoiceReplacesTheStoredTextUntilTheNextLoad) {
  writeNative(settingsFile(), "[save]\r\nмелодия=abc\r\nповерх всех окон=\r\n");
  settings.load();
  settings.setMelody(6);
  // One of the two settings was chosen, so its "abc" gives way to 6, while the empty on-top text,
  // not chosen, stays empty and is not filled with the default.
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), "[save]\r\nмелодия=6\r\nповерх всех окон=\r\n");
  // This choice is never saved. The load that follows drops it and answers from the file again: 6,
  // which was saved, and false from the empty text.
  settings.setOnTop(true);
  settings.load();
  EXPECT_EQ(settings.melody(), 6);
  EXPECT_FALSE(settings.onTop());
}

// However the user spelled the section and the key, a new choice goes into that one key,
// which keeps its spelling; no second key is added.
TEST_F(SettingsTest, EverySpellingOfTheNamesIsOneKey) {
  for (const char* section : {"save", "SAVE", "Save"}) {
    for (const char* key : {"мелодия", "МЕЛОДИЯ", "Мелодия", "мЕлОдИя"}) {
      // The head is used both for the file written and for the text expected, so the spelling must
      // survive the save exactly. The on-top key, absent from the file, is added below it.
      std::string head = "[";
      head.append(section).append("]\r\n").append(key).append("=");
      SCOPED_TRACE(head);
      writeNative(settingsFile(), head + "2\r\n");
      settings.load();
      EXPECT_EQ(settings.melody(), 2);
      settings.setMelody(5);
      settings.save();
      EXPECT_EQ(readNative(settingsFile()), head + "5\r\nповерх всех окон=1\r\n");
    }
  }
}

// A value is read into a buffer of 2048 bytes: a longer one is cut, and the cut text is
// what goes back into the file.
TEST_F(SettingsTest, LongValuesAreCutAt2047Bytes) {
  // This is the longest value that passes whole: 2047 bytes come back uncut, and the save just
  // adds the missing on-top line.
  const std::string whole = "[save]\r\nмелодия=" + std::string(2047, 'x') + "\r\n";
  writeNative(settingsFile(), whole);
  settings.load();
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), whole + "поверх всех окон=1\r\n");

  // Here the value has 3002 bytes, "12" and 3000 letters. The cut leaves 2047, that is "12" and
  // 2045 letters, and the number in front still reads as 12.
  writeNative(settingsFile(), "[save]\r\nмелодия=12" + std::string(3000, 'y') + "\r\n");
  settings.load();
  EXPECT_EQ(settings.melody(), 12);
  settings.save();
  EXPECT_EQ(readNative(settingsFile()),
            "[save]\r\nмелодия=12" + std::string(2045, 'y') + "\r\nповерх всех окон=1\r\n");
}

TEST_F(SettingsTest, TheFileBesideTheProgramIsUsedWhateverTheCurrentDirectory) {
  TempDirectory elsewhere;
  const std::string saved = std::filesystem::current_path();
  // The current directory belongs to the whole process, so it is put back before the checks. A
  // file of the same name with another melody lies in it; a lookup relative to the current
  // directory would answer 9 and change that file.
  ASSERT_EQ(::chdir(elsewhere.path().c_str()), 0);
  writeNative(settingsFile(), "[save]\r\nмелодия=6\r\n");
  writeNative(elsewhere / "zelmo.ft", "[save]\r\nмелодия=9\r\n");
  settings.load();
  settings.save();
  ASSERT_EQ(::chdir(saved.c_str()), 0);
  EXPECT_EQ(settings.melody(), 6);
  EXPECT_EQ(readNative(settingsFile()), "[save]\r\nмелодия=6\r\nповерх всех окон=1\r\n");
  EXPECT_EQ(readNative(elsewhere / "zelmo.ft"), "[save]\r\nмелодия=9\r\n");
}

TEST_F(SettingsTest, TheProgramDirectoryIsFoundAfreshAndMayHoldCyrillicLetters) {
  const std::string moved = text::cp1251ToUtf8("Будильник");
  std::filesystem::create_directory(dir / moved);
  // The load happens beside the old path, where there is no file, so the defaults are held when
  // the path changes. The save asks for the path again and creates the file in the new directory,
  // leaving the old one without any.
  settings.load();
  // The program holds paths in Windows-1251, while the directory was created under its UTF-8 name.
  desktop.programPathValue = text::utf8ToCp1251(dir / moved) + "/zelmo";
  settings.save();
  EXPECT_EQ(readNative(dir / moved + "/zelmo.ft"), kFreshFile);
  EXPECT_FALSE(readNative(settingsFile()));
}

// Left as it was, and the user told why, naming the file.
TEST_F(SettingsTest, AnUnwritableFileOrDirectoryIsLeftAsItWasAndSaid) {
  const std::string old = "[save]\r\nмелодия=2\r\n";
  writeNative(settingsFile(), old);
  if (!dir.makeUnwritable(settingsFile())) GTEST_SKIP() << "no way to make a file unwritable here";
  settings.load();
  settings.setMelody(5);
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), old);
  ASSERT_EQ(desktop.notSaved.size(), 1u);
  EXPECT_EQ(desktop.notSaved[0].place, settingsFile());
  // The reason depends on who runs the test. Permission bits do not stop root, so the file has to
  // be made unwritable in another way there, and the system then reports a different error.
  EXPECT_EQ(desktop.notSaved[0].why,
            ::geteuid() == 0 ? "Operation not permitted" : "Permission denied");

  // Now the directory is locked and holds no settings file, so the save fails on creating one. The
  // report is added to the same list, which is why two entries are expected.
  TempDirectory locked;
  desktop.programPathValue = locked.path() + "/zelmo";
  if (!locked.makeUnwritable(locked.path())) GTEST_SKIP() << "no way to lock a directory here";
  settings.save();
  EXPECT_TRUE(TempDirectory::entries(locked.path()).empty());
  ASSERT_EQ(desktop.notSaved.size(), 2u);
  EXPECT_EQ(desktop.notSaved[1].place, locked / "zelmo.ft");
}

// A file that is there but was not read is not replaced, nor is one found unreadable at
// closing; a missing one is made.
TEST_F(SettingsTest, AFileNotReadIsNeverReplaced) {
  // A directory under the file's name is there but cannot be read as a file. The save must refuse
  // and leave it empty, and the report carries the reason why it was not read.
  std::filesystem::create_directory(settingsFile());
  settings.load();
  settings.setMelody(5);
  settings.save();
  EXPECT_TRUE(std::filesystem::is_directory(settingsFile()));
  EXPECT_TRUE(TempDirectory::entries(settingsFile()).empty());
  ASSERT_EQ(desktop.notSaved.size(), 1u);
  EXPECT_EQ(desktop.notSaved[0].why, "it was not read (it is a directory)");

  std::filesystem::remove(settingsFile());
  settings.load();
  // One byte more than the limit is the smallest size refused. The file was missing at the load,
  // so nothing was wrong then; the save has to look at the file again to notice it.
  const std::string large(platform::Files::kMaxFileBytes + 1, ';');
  writeNative(settingsFile(), large);
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), large) << "grown past the limit since it was read";
  ASSERT_EQ(desktop.notSaved.size(), 2u);
  EXPECT_EQ(desktop.notSaved[1].why, "it was not read (it is larger than 16 MB)");

  // Missing both at the load and at the save, the file may be created. The load has also dropped
  // the earlier choice of 5, so the defaults are written, and the list of failures does not grow.
  std::filesystem::remove(settingsFile());
  settings.load();
  settings.save();
  EXPECT_EQ(readNative(settingsFile()), kFreshFile);
  EXPECT_EQ(desktop.notSaved.size(), 2u);
}

TEST_F(SettingsTest, ASaveInterruptedBeforeTheNewFileIsInPlaceKeepsTheOldOne) {
  const std::string old = "[other]\r\nkeep=me\r\n[save]\r\nмелодия=2\r\n";
  writeNative(settingsFile(), old);
  // Answering false in place of the final move makes the replacement fail once the new content is
  // complete in a temporary file.
  posix::PosixFiles interrupted([](const std::string&, const std::string&) { return false; });
  // A second Settings is needed because the fixture's own one works with files whose moves
  // succeed. It shares the desktop, so both look beside the same program path.
  Settings interruptedSettings(interrupted, desktop);
  interruptedSettings.load();
  interruptedSettings.setMelody(8);
  interruptedSettings.save();
  EXPECT_EQ(readNative(settingsFile()), old);
  // The listing shows that the temporary file was removed after the failed move.
  EXPECT_EQ(TempDirectory::entries(dir.path()), std::set<std::string>{"zelmo.ft"});
}

}  // namespace
}  // namespace zelmo
