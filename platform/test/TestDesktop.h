#pragma once
// Desktop services for tests: records what the program asked for, and keeps the Run entries
// written as the system would; writing and removing them can be made to fail.

#include <map>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace zelmo::testing {

class TestDesktop : public platform::Desktop {
 public:
  struct RunEntry {
    std::string name;
    std::string programFile;
  };

  std::string programPath() const override { return programPathValue; }
  std::string stackingNote() const override { return stackingNoteValue; }
  void open(const std::string& target) override { opened.push_back(target); }
  bool writeRunEntry(const std::string& name, const std::string& programFile) override {
    runEntryWrites.push_back({name, programFile});
    if (runEntryWritable) runEntries[name] = programFile;
    return runEntryWritable;
  }
  bool removeRunEntry(const std::string& name) override {
    runEntryRemovals.push_back(name);
    if (!runEntryRemovable) return runEntries.count(name) == 0;
    runEntries.erase(name);
    return true;
  }
  bool runEntryExists(const std::string& name, const std::string& programFile) const override {
    const auto entry = runEntries.find(name);
    return entry != runEntries.end() && entry->second == programFile;
  }
  std::vector<std::string> sharedDataDirectories() const override {
    return sharedDataDirectoriesValue;
  }
  // Beside the program, unless a test names a place of the user's own.
  std::string settingsDirectory(const std::string& programDirectory, bool forSaving) override {
    settingsLookups.push_back({programDirectory, forSaving});
    return userSettingsDirectory.empty() ? programDirectory : userSettingsDirectory;
  }

  std::string programPathValue = "/opt/zelmo/zelmo";
  // Empty: a desktop that honours a window's setTopmost.
  std::string stackingNoteValue;
  std::vector<std::string> opened;
  std::vector<RunEntry> runEntryWrites;
  bool runEntryWritable = true;
  // The entries the session would start: the program file under each name.
  std::map<std::string, std::string> runEntries;
  std::vector<std::string> runEntryRemovals;
  bool runEntryRemovable = true;
  std::vector<std::string> sharedDataDirectoriesValue;
  std::string userSettingsDirectory;
  struct SettingsLookup {
    std::string programDirectory;
    bool forSaving;
  };
  std::vector<SettingsLookup> settingsLookups;
};

}  // namespace zelmo::testing
