// The settings over any settings file and any choices: loading after saving gives the
// choices made, a second save changes none, the other sections read as before, and a file
// that already holds both values, none of them cut, is written back byte for byte.

#include "options/Settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Cp1251Case.h"
#include "fuzz/Rule.h"
#include "options/IniProfile.h"
#include "platform/test/MemoryFiles.h"
#include "platform/test/TestDesktop.h"

namespace {

constexpr const char* kFile = "/p/zelmo.ft";

// A value stored under the key that the program keeps whole: not cut at the length of its
// buffer, nor at a lone carriage return or a zero byte, which a written line cannot hold.
bool holdsWhole(const std::string& text, const char* key) {
  const std::optional<std::string> value =
      zelmo::IniProfile(text).read(zelmo::Settings::kSection, key);
  return value && value->size() <= zelmo::Settings::kMaxValueBytes &&
         value->find_first_of(std::string("\r\0", 2)) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelmo;
  FuzzedDataProvider input(data, size);
  const bool choosesMelody = input.ConsumeBool();
  const int melody = input.ConsumeIntegral<int>();
  const bool choosesOnTop = input.ConsumeBool();
  const bool onTop = input.ConsumeBool();
  std::vector<std::pair<std::string, std::string>> probes;  // other sections' keys
  for (int i = 0; i < 3; ++i) {
    std::string section = input.ConsumeRandomLengthString(16);
    std::string key = input.ConsumeRandomLengthString(16);
    if (!equalIgnoringCp1251Case(section, Settings::kSection)) probes.emplace_back(section, key);
  }
  const std::string before = input.ConsumeRemainingBytesAsString();

  testing::MemoryFiles files;
  files.files[kFile] = before;
  testing::TestDesktop desktop;
  desktop.programPathValue = "/p/zelmo";
  std::vector<std::optional<std::string>> probed;
  for (const auto& [section, key] : probes) probed.push_back(IniProfile(before).read(section, key));

  Settings settings(files, desktop);
  settings.load();
  const int loadedMelody = settings.melody();
  const bool loadedOnTop = settings.onTop();
  if (choosesMelody) settings.setMelody(melody);
  if (choosesOnTop) settings.setOnTop(onTop);
  settings.save();
  const std::string saved = files.files[kFile];
  settings.save();
  ZELMO_RULE(files.files[kFile] == saved);

  for (size_t i = 0; i < probes.size(); ++i)
    ZELMO_RULE(IniProfile(saved).read(probes[i].first, probes[i].second) == probed[i]);
  if (!choosesMelody && !choosesOnTop && holdsWhole(before, Settings::kMelodyKey) &&
      holdsWhole(before, Settings::kOnTopKey))
    ZELMO_RULE(saved == before);

  Settings reloaded(files, desktop);
  reloaded.load();
  if (choosesMelody) ZELMO_RULE(reloaded.melody() == melody);
  if (choosesOnTop) ZELMO_RULE(reloaded.onTop() == onTop);
  // A value kept whole is written back as it was read.
  if (!choosesMelody && holdsWhole(before, Settings::kMelodyKey))
    ZELMO_RULE(reloaded.melody() == loadedMelody);
  if (!choosesOnTop && holdsWhole(before, Settings::kOnTopKey))
    ZELMO_RULE(reloaded.onTop() == loadedOnTop);
  return 0;
}
