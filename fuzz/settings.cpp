// The settings store over any settings file and any values: loading after saving gives the
// values saved, a second save changes none, and the other sections read as before.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "components/core/Cp1251Case.h"
#include "components/kinds/GlobalVars.h"
#include "components/kinds/IniProfile.h"
#include "components/kinds/SettingsStore.h"
#include "components/platform/test/MemoryFiles.h"
#include "components/platform/test/TestDesktop.h"
#include "fuzz/Rule.h"

namespace {

constexpr const char* kFile = "/p/zelmo.ft";
const char* const kNames[] = {"мелодия", "поверх всех окон"};

// A value the file gives back as it was written: one line, no blanks or quotes around it.
bool readsBackAsWritten(const std::string& value) {
  if (value.size() > zelmo::kinds::SettingsStore::kMaxValueBytes) return false;
  if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return false;
  if (value.empty()) return true;
  const std::string blanks = " \t\v\f";
  if (blanks.find(value.front()) != std::string::npos) return false;
  if (blanks.find(value.back()) != std::string::npos) return false;
  return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelmo;
  FuzzedDataProvider input(data, size);
  const std::string values[] = {input.ConsumeRandomLengthString(64),
                                input.ConsumeRandomLengthString(64)};
  std::vector<std::pair<std::string, std::string>> probes;  // other sections' keys
  for (int i = 0; i < 3; ++i) {
    std::string section = input.ConsumeRandomLengthString(16);
    std::string key = input.ConsumeRandomLengthString(16);
    if (!equalIgnoringCp1251Case(section, "save")) probes.emplace_back(section, key);
  }
  const std::string before = input.ConsumeRemainingBytesAsString();

  GlobalVars::emptyAllForTests();
  testing::MemoryFiles files;
  files.files[kFile] = before;
  testing::TestDesktop desktop;
  desktop.programPathValue = "/p/zelmo";
  kinds::SettingsStore store(files, desktop, "save", "zelmo.ft", "мелодия=4\r\nповерх всех окон=1");
  std::vector<std::optional<std::string>> probed;
  for (const auto& [section, key] : probes) probed.push_back(IniProfile(before).read(section, key));

  store.LoadSettings();
  for (size_t i = 0; i < 2; ++i) GlobalVars::cell(kNames[i]) = Value(values[i]);
  store.SaveSettings();
  const std::string saved = files.files[kFile];
  store.SaveSettings();
  ZELMO_RULE(files.files[kFile] == saved);

  for (size_t i = 0; i < probes.size(); ++i)
    ZELMO_RULE(IniProfile(saved).read(probes[i].first, probes[i].second) == probed[i]);

  store.LoadSettings();
  for (size_t i = 0; i < 2; ++i) {
    if (readsBackAsWritten(values[i]))
      ZELMO_RULE(GlobalVars::cell(kNames[i]).toText() == values[i]);
  }
  return 0;
}
