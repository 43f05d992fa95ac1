#pragma once
// The countdown line: the remaining time split into days, hours, minutes and seconds, each
// count in words, the four joined with single spaces. A unit left out leaves both of its
// spaces in place; none is trimmed ("   42 секунды").

#include <string>

namespace zelmo {

std::string countdownText(double remainingDays);

}  // namespace zelmo
