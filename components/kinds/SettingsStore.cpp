#include "components/kinds/SettingsStore.h"

#include <optional>

#include "components/core/LineList.h"
#include "components/kinds/GlobalVars.h"
#include "components/kinds/IniProfile.h"
#include "components/kinds/ProgramDirectory.h"

namespace zelmo::kinds {
SettingsStore::SettingsStore(platform::Files& files, platform::Desktop& desktop,
                             std::string section, std::string fileName,
                             const std::string& entryList)
    : files_(files),
      desktop_(desktop),
      section_(std::move(section)),
      fileName_(std::move(fileName)) {
  for (const std::string& line : splitLines(entryList)) {
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    std::string name = line.substr(0, equals);
    std::string defaultText = equals == std::string::npos ? "" : line.substr(equals + 1);
    Value& cell = GlobalVars::cell(name);
    entries_.push_back({std::move(name), std::move(defaultText), cell});
  }
}

std::string SettingsStore::filePath(bool forSaving) const {
  return desktop_.settingsFile(programDirectory(desktop_.programPath()), fileName_, forSaving);
}

void SettingsStore::load() {
  const IniProfile file(files_.readWhole(filePath(false)).value_or(""));
  for (Entry& entry : entries_) {
    std::string text = file.read(section_, entry.name).value_or(entry.defaultText);
    if (text.size() > kMaxValueBytes) text.resize(kMaxValueBytes);
    entry.cell = Value(std::move(text));
  }
}

void SettingsStore::save() {
  const std::string path = filePath(true);
  // Until the place written has a file, the one read may lie elsewhere (beside a copy that
  // cannot write there): all of it is carried over.
  std::optional<std::string> old = files_.readWhole(path);
  if (!old) {
    const std::string readPlace = filePath(false);
    if (readPlace != path) old = files_.readWhole(readPlace);
  }
  IniProfile file(old.value_or(""));
  for (const Entry& entry : entries_) file.write(section_, entry.name, entry.cell.toText());
  // A file that cannot be written stays as it was; the program closes normally.
  files_.replaceWhole(path, file.text());
}

}  // namespace zelmo::kinds
