// A bus peer's text made one short printable line.

#include <gtest/gtest.h>

#include "platform/qt/BoundedText.h"

namespace zelmo::qt::testing {
namespace {

TEST(BoundedLine, ControlCharactersBecomeOneBlankAndALongTextIsCut) {
  struct Case {
    QString text;
    qsizetype max;
    QString expected;
  } cases[] = {
      {QStringLiteral("Access denied."), 200, QStringLiteral("Access denied.")},
      {QStringLiteral("  two\r\nlines\n"), 200, QStringLiteral("two lines")},
      {QStringLiteral("\x1b[31mred\x1b[0m\a\b"), 200, QStringLiteral("[31mred [0m")},
      {QStringLiteral("a\u2028b\u0085c\td\u00a0e"), 200, QStringLiteral("a b c d e")},
      {QStringLiteral("abcdefghij"), 5, QStringLiteral("abcde...")},
      {QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
      // Not between the two halves of a character beyond the first plane.
      {QStringLiteral("abcd\U0001F3B5"), 5, QStringLiteral("abcd...")},
      {QStringLiteral("abc\U0001F3B5"), 5, QStringLiteral("abc\U0001F3B5")},
      {QString(), 5, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(boundedLine(c.text, c.max), c.expected);
  }
  EXPECT_EQ(boundedLine(QString(1 << 20, QLatin1Char('x'))).size(), kMaxPeerTextCharacters + 3);
}

}  // namespace
}  // namespace zelmo::qt::testing
