#pragma once
// Date and time pickers. Both hold a full local date and time and start at the moment
// they are created: the date picker changes only its date, the time picker only its time
// of day.

#include <QDateTime>
#include <QDateTimeEdit>

#include "components/platform/qt/WidgetControl.h"

namespace zelmo::qt {

class QtPicker final : public WidgetControl<platform::Picker, QDateTimeEdit> {
 public:
  QtPicker(QWidget* parent, platform::PickerKind kind);
  LocalTime value() const override;

 private:
  platform::PickerKind kind_;
  QDateTime created_;
};

// A date format with the year in four digits, so that a typed year never falls into the
// wrong century ("d/M/yy" gives "d/M/yyyy").
QString withFullYear(const QString& dateFormat);
// A time format without the time zone ("HH:mm:ss t" gives "HH:mm:ss").
QString withoutTimeZone(const QString& timeFormat);

}  // namespace zelmo::qt
