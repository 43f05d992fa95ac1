#pragma once
// Date and time pickers. Both hold a full local date and time and start at the moment
// they are created, to the whole second: the date picker changes only its date, the time
// picker only its time of day.

#include <QDateTime>
#include <QDateTimeEdit>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

// A screen reader reads a spin box's "value" within "minimum" and "maximum" and asks for a new
// one a "stepSize" away; a date and time edit has none of them. Here they are those of the
// part of the date or time that holds the cursor (the day within its month, the month, the
// year, the hour, the minute, the second), a new value steps that part as the arrow keys do,
// and the description says which part that is.
class PickerWidget : public QDateTimeEdit {
 public:
  explicit PickerWidget(QWidget* parent);
  // After the cursor moved to another part, or the date or time changed.
  void exposeSection();
  // The locale's format where its widest text fits the field, else the fallback, which does.
  void setFormats(const QString& locales, const QString& fallback);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitFormat();

  QString localesFormat_;
  QString fallbackFormat_;
  bool stepping_ = false;
  int exposed_ = 0;  // the value a screen reader was given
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
