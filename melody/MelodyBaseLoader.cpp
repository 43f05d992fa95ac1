#include "melody/MelodyBaseLoader.h"

#include <vector>

#include "core/Cp1251Case.h"
#include "core/LineList.h"
#include "core/ProgramDirectory.h"
#include "text/FileText.h"

namespace zelmo {

std::vector<MelodyBaseLoader::Place> MelodyBaseLoader::places() const {
  std::vector<Place> places{{kMelodyBase, "."}};
  const std::string besideProgram = programDirectory(desktop_.programPath());
  if (!besideProgram.empty()) places.push_back({besideProgram + kMelodyBase, besideProgram});
  for (const std::string& directory : desktop_.sharedDataDirectories())
    places.push_back({directory + kMelodyBase, ""});
  return places;
}

std::optional<std::string> MelodyBaseLoader::readFirstBase() {
  const std::vector<Place> candidates = places();
  // A missing or unreadable base, or a directory of that name, is no base there.
  for (const Place& place : candidates) {
    if (std::optional<std::string> base = files_.readWhole(place.file)) {
      startDirectory_ = place.startDirectory;
      return base;
    }
  }
  startDirectory_.clear();
  // An empty melody list is the only other sign of it: the user is told where to put one.
  std::string line = std::string("zelmo: no melody base ") + kMelodyBase +
                     " was found; looked in the current directory";
  for (size_t i = 1; i < candidates.size(); ++i)
    line += ", " + programDirectory(candidates[i].file);
  desktop_.sayLine(line);
  return std::nullopt;
}

void MelodyBaseLoader::load() {
  // The lines are read off the text one at a time while they are reported, so that a base
  // of millions of empty lines costs its own size and no more.
  // Written in Windows-1251 or, by today's editors, in UTF-8: read as the program's text.
  const std::string base = text::fileToCp1251(readFirstBase().value_or(""));
  LineReader lines(base);
  while (const std::optional<std::string_view> line = lines.next()) {
    std::optional<MelodyLine> melody = readMelodyLine(*line);
    if (!melody) continue;
    melody->name = withCapitalFirst(std::move(melody->name));
    melodyFound(*melody);
  }
}

}  // namespace zelmo
