#pragma once
// Date and time pickers. Both hold a full local date and time and start at the moment
// they are created, to the whole second: the date picker changes only its date, the time
// picker only its time of day.

#include <QDateTime>
#include <QDateTimeEdit>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

// A screen reader's Increase and Decrease reach a spin box as a new "value" for its step of
// "stepSize"; a date and time edit has neither, so the request would change nothing. Here
// each such request steps the part of the date or time that holds the cursor, as the arrow
// keys do.
class PickerWidget : public QDateTimeEdit {
 public:
  explicit PickerWidget(QWidget* parent);

 protected:
  bool event(QEvent* event) override;

 private:
  bool stepping_ = false;
};

class QtPicker final : public WidgetControl<platform::Picker, PickerWidget> {
 public:
  QtPicker(QWidget* parent, platform::PickerField kind);
  LocalTime value() const override;

 private:
  platform::PickerField kind_;
  QDateTime created_;
};

// A date format with the year in four digits, so that a typed year never falls into the
// wrong century ("d/M/yy" gives "d/M/yyyy").
QString withFullYear(const QString& dateFormat);
// A time format without the time zone ("HH:mm:ss t" gives "HH:mm:ss").
QString withoutTimeZone(const QString& timeFormat);

}  // namespace zelmo::qt
