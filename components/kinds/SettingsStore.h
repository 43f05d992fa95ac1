#pragma once
// Settings store: copies a fixed list of settings variables from one section of an INI file
// (LoadSettings) and back into it (SaveSettings). The entry list holds one "name=default"
// line per variable, in the order they are loaded and saved. A missing file, section or key
// gives the default; a file that cannot be written is left as it was, without a word.
//
// The file lies beside the program, or, for a program installed where the user may not
// write, where the desktop keeps the user's settings; it is read from the place it will be
// written to (or, until that place has one, from beside a copy that cannot write its folder).

#include <string>
#include <vector>

#include "components/core/Points.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class SettingsStore {
 public:
  // inputs
  Input LoadSettings{[&](Value&) { load(); }};
  Input SaveSettings{[&](Value&) { save(); }};

  // The reading of a key is taken into a buffer of 2048 bytes with its terminating zero.
  static constexpr size_t kMaxValueBytes = 2047;

  SettingsStore(platform::Files& files, platform::Desktop& desktop, std::string section,
                std::string fileName, const std::string& entryList);

 private:
  struct Entry {
    std::string name;
    std::string defaultText;
    Value& cell;
  };

  // The file in the settings directory of the program, found afresh each time: the program
  // may have been moved. forSaving: the directory is wanted for writing the file.
  std::string filePath(bool forSaving) const;
  void load();
  void save();

  platform::Files& files_;
  platform::Desktop& desktop_;
  std::string section_;
  std::string fileName_;
  std::vector<Entry> entries_;
};

}  // namespace zelmo::kinds
