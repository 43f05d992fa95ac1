/*
 * Fills the template with one pass per letter, all from a single LocalTime, so the parts of a text
 * belong to the same moment.
 */
#include "components/kinds/TimeSource.h"

#include "components/core/DayNumber.h"

namespace zelmo::kinds {

namespace {

std::string twoDigits(int value) {
  return value < 10 && value >= 0 ? "0" + std::to_string(value) : std::to_string(value);
}

// 1 for Sunday to 7 for Saturday; day number 1 (1 January of year 1) was a Monday.
int weekday(const LocalTime& t) {
  // Day 1, a Monday, gives 1 % 7 + 1 = 2; day 7, a Sunday, gives 0 + 1 = 1.
  long day = static_cast<long>(zelmo::dayNumber({t.year, t.month, t.day, 0, 0, 0, 0}));
  return static_cast<int>(day % 7) + 1;
}

void replaceAll(std::string& text, char letter, const std::string& value) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == letter) {
      out += value;
    } else {
      out += c;
    }
  }
  text = std::move(out);
}

}  // namespace

std::string TimeSource::fill(const std::string& format, const LocalTime& t) {
  std::string text = format;
  // The inserted values hold no letters, so a later pass cannot replace part of an earlier result.
  replaceAll(text, 'Y', twoDigits(t.year));
  replaceAll(text, 'M', twoDigits(t.month));
  replaceAll(text, 'W', twoDigits(weekday(t)));
  replaceAll(text, 'D', twoDigits(t.day));
  replaceAll(text, 'h', twoDigits(t.hour));
  replaceAll(text, 'm', twoDigits(t.minute));
  replaceAll(text, 's', twoDigits(t.second));
  return text;
}

double TimeSource::dayNumber() const {
  return zelmo::dayNumber(clock_.now());
}

}  // namespace zelmo::kinds
