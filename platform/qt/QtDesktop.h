#pragma once
// The desktop services: the program's path, the note on window stacking, the shell's open, the
// start-with-the-session entry, and the places of the program's files.

#include "platform/Services.h"

namespace zelmo::qt {

class QtDesktop final : public platform::Desktop {
 public:
  std::string programPath() const override;
  std::string stackingNote() const override;
  void open(const std::string& target) override;
  bool writeRunEntry(const std::string& name, const std::string& startDirectory) override;
  bool removeRunEntry(const std::string& name) override;
  bool runEntryExists(const std::string& name, const std::string& startDirectory) const override;
  void sayLine(const std::string& line) override;
  std::vector<std::string> sharedDataDirectories() const override;
  std::string settingsDirectory(const std::string& programDirectory, bool forSaving) override;
  std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                           bool forSaving) override;
  void sayNotSaved(const std::string& place, const std::string& why) override;
};

}  // namespace zelmo::qt
