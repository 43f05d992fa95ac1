#include "melody/MelodyBaseLoader.h"

#include "components/core/LineList.h"
#include "melody/Cp1251Case.h"
#include "melody/MelodyLine.h"

namespace zelmo {

void MelodyBaseLoader::load() {
  // A missing or unreadable base, or a directory of that name, is a base without lines.
  // The lines are held only while they are reported.
  const std::vector<std::string> lines = splitLines(files_.readWhole(kMelodyBase).value_or(""));
  for (const std::string& line : lines) {
    std::optional<MelodyLine> melody = readMelodyLine(line);
    if (!melody) continue;
    MelodyName.fire(Value(withCapitalFirst(std::move(melody->name))));
    MelodyNotes.fire(Value(std::move(melody->notes)));
  }
}

}  // namespace zelmo
