#pragma once
// Text from a peer on the bus, made fit for one line of the program's output: control
// characters (line breaks, terminal escapes) become blanks, runs of blanks one blank,
// format characters (a right-to-left override, zero-width marks) are dropped, and a long
// text is cut, so that a hostile or broken peer can neither flood nor rewrite nor turn
// around the user's terminal line.

#include <QString>

namespace zelmo::qt {

inline constexpr qsizetype kMaxPeerTextCharacters = 200;

QString boundedLine(const QString& text, qsizetype maxCharacters = kMaxPeerTextCharacters);

}  // namespace zelmo::qt
