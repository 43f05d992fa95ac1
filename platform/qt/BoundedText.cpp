#include "platform/qt/BoundedText.h"

#include <algorithm>

namespace zelmo::qt {

QString boundedLine(const QString& text, qsizetype maxCharacters) {
  QString line;
  line.reserve(std::min(text.size(), maxCharacters + 1));
  bool blank = true;  // leading blanks are dropped
  for (const QChar c : text) {
    // Cc, the line and paragraph separators and every other kind of blank.
    const bool control = c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                         c == QChar::ParagraphSeparator || c.isSpace();
    if (control) {
      if (!blank) line += QLatin1Char(' ');
      blank = true;
    } else {
      line += c;
      blank = false;
    }
    if (line.size() > maxCharacters) break;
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
