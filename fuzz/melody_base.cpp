// The melody base loader over any file: one melody, its name and note text, per accepted
// line of the file's text (read as UTF-8 when it is that, else as Windows-1251), in file
// order, as the line rules say, and none else.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Cp1251Case.h"
#include "fuzz/Rule.h"
#include "melody/MelodyBaseLoader.h"
#include "platform/test/MemoryFiles.h"
#include "platform/test/TestDesktop.h"
#include "text/FileText.h"

namespace {

struct Melody {
  std::string name;
  std::string notes;
};

// The rules of the file written out plainly: lines end at CR (an LF right after it belongs
// to the line end); a line is a melody when it has a blank with more text after it, and an
// "=" in that rest.
std::vector<Melody> expectedMelodies(const std::string& base) {
  std::vector<Melody> melodies;
  std::string line;
  for (size_t i = 0; i <= base.size(); ++i) {
    if (i < base.size() && base[i] != '\r') {
      line += base[i];
      continue;
    }
    if (i + 1 < base.size() && base[i + 1] == '\n') ++i;
    const size_t blank = line.find(' ');
    const size_t equals = blank == std::string::npos ? blank : line.find('=', blank + 1);
    if (equals != std::string::npos)
      melodies.push_back({zelmo::withCapitalFirst(line.substr(blank + 1, equals - blank - 1)),
                          line.substr(equals + 1)});
    line.clear();
  }
  return melodies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelmo;
  const std::string base(reinterpret_cast<const char*>(data), size);
  testing::MemoryFiles files;
  files.files[MelodyBaseLoader::kMelodyBase] = base;
  testing::TestDesktop desktop;  // no other places to look in
  MelodyBaseLoader loader(files, desktop);
  std::vector<Melody> got;
  loader.melodyFound.connect([&](const MelodyLine& melody) {
    got.push_back({melody.name, melody.notes});
  });
  loader.load();
  const std::vector<Melody> expected = expectedMelodies(text::fileToCp1251(base));
  ZELMO_RULE(got.size() == expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    ZELMO_RULE(got[i].name == expected[i].name);
    ZELMO_RULE(got[i].notes == expected[i].notes);
  }
  return 0;
}
