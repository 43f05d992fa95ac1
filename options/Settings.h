#pragma once
// The settings of the alarm that last from one run to the next, kept in the section "save"
// of the INI file "zelmo.ft": the chosen melody ("мелодия", 4 when none is stored) and
// whether the window stays above all others ("поверх всех окон", 1 when none is stored).
// Each value is kept as the text read until the program changes it, so a value the program
// cannot read as a number, or an empty one, is written back as it was.
//
// The file lies beside the program, or, for a program installed where the user may not
// write, where the desktop keeps the user's settings; it is read from the place it will be
// written to (or, until that place has one, from beside a copy that cannot write its folder).
// A missing file, section or key gives the default. A file that is there but was not read
// (too large, unreadable, no regular file) is never replaced: the run keeps its choices to
// itself and says so once at closing. A failed save leaves the file as it was and is said
// too, naming the place and the reason.

#include <optional>
#include <string>

#include "platform/Services.h"

namespace zelmo {

class Settings {
 public:
  static constexpr const char* kFileName = "zelmo.ft";
  static constexpr const char* kSection = "save";
  static constexpr const char* kMelodyKey = "мелодия";
  static constexpr const char* kOnTopKey = "поверх всех окон";
  // A value is read into a buffer of 2048 bytes with its terminating zero.
  static constexpr size_t kMaxValueBytes = 2047;

  Settings(platform::Files& files, platform::Desktop& desktop) : files_(files), desktop_(desktop) {}

  void load();
  void save();

  // The melody index, the stored text read as an integer.
  int melody() const;
  void setMelody(int index);
  // On top unless the stored text reads as the integer 0.
  bool onTop() const;
  void setOnTop(bool onTop);

 private:
  // The file in the settings directory of the program, found afresh each time: the program
  // may have been moved. forSaving: the directory is wanted for writing the file.
  std::string filePath(bool forSaving) const;

  struct Unread {
    std::string place;
    std::string why;
  };
  void sayNotRead(const Unread& file);

  platform::Files& files_;
  platform::Desktop& desktop_;
  std::string melody_;
  std::string onTop_;
  std::optional<Unread> unread_;  // the file this run found there but did not read
};

}  // namespace zelmo
