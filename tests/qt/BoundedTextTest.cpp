// A bus peer's text made one short printable line.

#include <gtest/gtest.h>

#include "platform/qt/BoundedText.h"

namespace zelmo::qt::testing {
namespace {

TEST(BoundedLine, ControlCharactersBecomeOneBlankFormatCharactersGoAndALongTextIsCut) {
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
      // Format characters show nothing and are dropped: bidirectional overrides and
      // isolates, zero-width marks and joiners, the byte-order mark, a tag beyond the
      // first plane.
      {QStringLiteral("\u202Eevil\u202C.txt"), 200, QStringLiteral("evil.txt")},
      {QStringLiteral("a\u2066b\u2069\u200Bc\u200Dd\u200Ee\uFEFFf"), 200, QStringLiteral("abcdef")},
      {QStringLiteral("x\U000E0041y"), 200, QStringLiteral("xy")},
      {QStringLiteral("\u202E \u202E two"), 200, QStringLiteral("two")},
      {QString(300, QChar(0x202E)) + QStringLiteral("ok"), 5, QStringLiteral("ok")},
      // What is left of a long text once they are gone is cut as any other.
      {QStringLiteral("ab\u202Ecdefg"), 5, QStringLiteral("abcde...")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(boundedLine(c.text, c.max), c.expected);
  }
  EXPECT_EQ(boundedLine(QString(1 << 20, QLatin1Char('x'))).size(), kMaxPeerTextCharacters + 3);
}

}  // namespace
}  // namespace zelmo::qt::testing
