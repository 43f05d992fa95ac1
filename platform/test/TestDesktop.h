#pragma once
// Desktop services for tests: records what the program asked for and the lines it said, and
// keeps the Run entries written as the system would, each naming the program file that runs;
// writing and removing them can be made to fail.

#include <map>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace zelmo::testing {

class TestDesktop : public platform::Desktop {
 public:
  // What the session starts: a program file, in a start directory.
  struct RunEntry {
    std::string programFile;
    std::string startDirectory;
    bool operator==(const RunEntry&) const = default;
  };
  struct RunEntryWrite {
    std::string name;
    RunEntry entry;
  };

  std::string programPath() const override { return programPathValue; }
  std::string stackingNote() const override { return stackingNoteValue; }
  void open(const std::string& target) override { opened.push_back(target); }
  bool writeRunEntry(const std::string& name, const std::string& startDirectory) override {
    const RunEntry entry{programPathValue, startDirectory};
    runEntryWrites.push_back({name, entry});
    if (runEntryWritable) runEntries[name] = entry;
    return runEntryWritable;
  }
  bool removeRunEntry(const std::string& name) override {
    runEntryRemovals.push_back(name);
    if (!runEntryRemovable) return runEntries.count(name) == 0;
    runEntries.erase(name);
    return true;
  }
  bool runEntryExists(const std::string& name, const std::string& startDirectory) const override {
    const auto entry = runEntries.find(name);
    return entry != runEntries.end() && entry->second == RunEntry{programPathValue, startDirectory};
  }
  void sayLine(const std::string& line) override { said.push_back(line); }
  std::vector<std::string> sharedDataDirectories() const override {
    return sharedDataDirectoriesValue;
  }
  // Beside the program, unless a test names a place of the user's own.
  std::string settingsDirectory(const std::string& programDirectory, bool forSaving) override {
    settingsLookups.push_back({programDirectory, forSaving});
    return userSettingsDirectory.empty() ? programDirectory : userSettingsDirectory;
  }
  void sayNotSaved(const std::string& place, const std::string& why) override {
    notSaved.push_back({place, why});
  }

  std::string programPathValue = "/opt/zelmo/zelmo";
  // Empty: a desktop that honours a window's setTopmost.
  std::string stackingNoteValue;
  std::vector<std::string> opened;
  std::vector<RunEntryWrite> runEntryWrites;
  bool runEntryWritable = true;
  // The entries the session would start, under each name.
  std::map<std::string, RunEntry> runEntries;
  std::vector<std::string> runEntryRemovals;
  std::vector<std::string> said;
  bool runEntryRemovable = true;
  std::vector<std::string> sharedDataDirectoriesValue;
  std::string userSettingsDirectory;
  struct SettingsLookup {
    std::string programDirectory;
    bool forSaving;
  };
  std::vector<SettingsLookup> settingsLookups;
  struct NotSaved {
    std::string place;
    std::string why;
  };
  // What the user was told of settings that were not saved, each time it was asked.
  std::vector<NotSaved> notSaved;
};

}  // namespace zelmo::testing
