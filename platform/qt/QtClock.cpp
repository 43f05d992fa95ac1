/*
 * Reads the system clock through Qt, as local calendar fields or as milliseconds since the Unix
 * epoch.
 */
#include "platform/qt/QtClock.h"

#include <QDateTime>

#include "platform/posix/LocalZone.h"

namespace zelmo::qt {

LocalTime QtClock::now() const {
  // One reading gives both date and time, so midnight cannot fall between them.
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return LocalTime{date.year(),   date.month(),  date.day(), time.hour(),
                   time.minute(), time.second(), time.msec()};
}

}  // namespace zelmo::qt

namespace zelmo::qt {

int64_t QtClock::instantNow() const {
  return QDateTime::currentMSecsSinceEpoch();
}

int64_t QtClock::utcOffsetAt(int64_t instant) const {
  return posix::utcOffsetAt(instant);
}

}  // namespace zelmo::qt
