#include "options/Settings.h"

#include <optional>

#include "core/NumberText.h"
#include "core/ProgramDirectory.h"
#include "options/IniProfile.h"

namespace zelmo {

namespace {

std::string valueOf(const IniProfile& file, const char* key, const char* defaultText) {
  std::string text = file.read(Settings::kSection, key).value_or(defaultText);
  if (text.size() > Settings::kMaxValueBytes) text.resize(Settings::kMaxValueBytes);
  return text;
}

}  // namespace

std::string Settings::filePath(bool forSaving) const {
  return desktop_.settingsFile(programDirectory(desktop_.programPath()), kFileName, forSaving);
}

void Settings::load() {
  const IniProfile file(files_.readWhole(filePath(false)).value_or(""));
  melody_ = valueOf(file, kMelodyKey, "4");
  onTop_ = valueOf(file, kOnTopKey, "1");
}

void Settings::save() {
  const std::string path = filePath(true);
  // Until the place written has a file, the one read may lie elsewhere (beside a copy that
  // cannot write there): all of it is carried over.
  std::optional<std::string> old = files_.readWhole(path);
  if (!old) {
    const std::string readPlace = filePath(false);
    if (readPlace != path) old = files_.readWhole(readPlace);
  }
  IniProfile file(old.value_or(""));
  file.write(kSection, kMelodyKey, melody_);
  file.write(kSection, kOnTopKey, onTop_);
  // A file that cannot be written stays as it was; the program closes normally.
  files_.replaceWhole(path, file.text());
}

int Settings::melody() const {
  return textToInteger(melody_);
}

void Settings::setMelody(int index) {
  melody_ = std::to_string(index);
}

bool Settings::onTop() const {
  return textToInteger(onTop_) != 0;
}

void Settings::setOnTop(bool onTop) {
  onTop_.assign(1, onTop ? '1' : '0');
}

}  // namespace zelmo
