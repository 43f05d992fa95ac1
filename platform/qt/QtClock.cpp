#include "platform/qt/QtClock.h"

#include <QDateTime>

namespace zelmo::qt {

LocalTime QtClock::now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return LocalTime{date.year(),   date.month(),  date.day(), time.hour(),
                   time.minute(), time.second(), time.msec()};
}

}  // namespace zelmo::qt
