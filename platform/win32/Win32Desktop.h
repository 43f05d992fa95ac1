#pragma once
// The desktop services of Windows: the program file, window stacking, the shell's "open",
// the Run value and the settings file's place.

#include "platform/Services.h"

namespace zelmo::win32 {

class Win32Desktop final : public platform::Desktop {
 public:
  std::string programPath() const override;
  // Windows honours both: there is no note.
  std::string stackingNote() const override { return {}; }
  void open(const std::string& target) override;
  bool writeRunEntry(const std::string& name, const std::string& startDirectory) override;
  bool removeRunEntry(const std::string& name) override;
  bool runEntryExists(const std::string& name, const std::string& startDirectory) const override;
  void sayLine(const std::string& line) override;
  std::string settingsDirectory(const std::string& programDirectory, bool forSaving) override;
  std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                           bool forSaving) override;
  void sayNotSaved(const std::string& place, const std::string& why) override;
};

// The full path of the running program file as Windows-1251 text. A path with characters
// outside the code page is given in its short (8.3) form, which names the same file.
std::string programFilePath();

}  // namespace zelmo::win32
