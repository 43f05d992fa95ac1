#include "melody/NoteTables.h"

#include <vector>

#include "components/core/LineList.h"

namespace zelmo {

const char* const kNoteTable = "C\r\nCp\r\nD\r\nDp\r\nE\r\nF\r\nFp\r\nG\r\nGp\r\nA\r\nAp\r\nB\r\nH";
// The first eleven texts end with a blank, which the number reading skips.
const char* const kFrequencyTable =
    "261.63 \r\n277.18 \r\n293.67 \r\n311.13 \r\n329.63 \r\n349.22 \r\n369.99 \r\n391.99 \r\n"
    "415.30 \r\n440.00 \r\n466.16 \r\n493.88\r\n466.6";

std::string frequencyTextOf(const std::string& noteName) {
  static const std::vector<std::string> names = splitLines(kNoteTable);
  static const std::vector<std::string> frequencies = splitLines(kFrequencyTable);
  for (size_t k = 0; k < names.size() && k < frequencies.size(); ++k)
    if (names[k] == noteName) return frequencies[k];
  return {};
}

}  // namespace zelmo
