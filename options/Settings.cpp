#include "options/Settings.h"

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
  const std::string path = filePath(false);
  const platform::FileRead file = files_.read(path);
  // A file that is there but was not read is never replaced by what this run knows.
  unread_.reset();
  if (file.found == platform::FileRead::Found::NotRead) unread_ = Unread{path, file.why};
  const IniProfile profile(file.bytes);
  melody_ = valueOf(profile, kMelodyKey, "4");
  onTop_ = valueOf(profile, kOnTopKey, "1");
}

void Settings::save() {
  if (unread_) return sayNotRead(*unread_);
  const std::string path = filePath(true);
  // Until the place written has a file, the one read may lie elsewhere (beside a copy that
  // cannot write there): all of it is carried over.
  platform::FileRead old = files_.read(path);
  if (old.found == platform::FileRead::Found::NotRead) return sayNotRead({path, old.why});
  if (old.found == platform::FileRead::Found::Nothing) {
    const std::string readPlace = filePath(false);
    if (readPlace != path) old = files_.read(readPlace);
  }
  IniProfile file(old.bytes);
  file.write(kSection, kMelodyKey, melody_);
  file.write(kSection, kOnTopKey, onTop_);
  // A file that cannot be written stays as it was; the program closes normally.
  const platform::FileWrite written = files_.replaceWhole(path, file.text());
  if (!written) desktop_.sayNotSaved(path, written.why);
}

void Settings::sayNotRead(const Unread& file) {
  desktop_.sayNotSaved(file.place, "it was not read (" + file.why + ")");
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
