#include "platform/qt/BoundedText.h"

#include <QStringView>
#include <algorithm>

namespace zelmo::qt {

namespace {

// Cc, the line and paragraph separators and every other kind of blank.
bool breaksTheLine(char32_t c) {
  return QChar::category(c) == QChar::Other_Control || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator || QChar::isSpace(c);
}

// Cf: bidirectional overrides and isolates, which turn the rest of the terminal's line
// around, zero-width joiners and marks, tags; they show nothing of their own.
bool isFormat(char32_t c) {
  return QChar::category(c) == QChar::Other_Format;
}

}  // namespace

QString boundedLine(const QString& text, qsizetype maxCharacters) {
  QString line;
  line.reserve(std::min(text.size(), maxCharacters + 1));
  bool blank = true;  // leading blanks are dropped
  for (qsizetype i = 0; i < text.size() && line.size() <= maxCharacters;) {
    // Whole characters, those beyond the first plane too (a lone half stays as it is).
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const char32_t c =
        pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
    const QStringView character = QStringView(text).mid(i, pair ? 2 : 1);
    i += character.size();
    if (isFormat(c)) continue;
    if (breaksTheLine(c)) {
      if (!blank) line += QLatin1Char(' ');
      blank = true;
    } else {
      line += character;
      blank = false;
    }
  }
  if (line.size() > maxCharacters) {
    // Not between the two halves of one character.
    line.truncate(line.at(maxCharacters - 1).isHighSurrogate() ? maxCharacters - 1 : maxCharacters);
    line += QStringLiteral("...");
  } else if (line.endsWith(QLatin1Char(' '))) {
    line.chop(1);
  }
  return line;
}

}  // namespace zelmo::qt
