#include "platform/qt/QtPicker.h"

#include <QDynamicPropertyChangeEvent>
#include <QLineEdit>
#include <QLocale>
#include <string>

#include "platform/qt/QtText.h"

namespace zelmo::qt {

namespace {

// Format letters are changed outside quoted literal text only, a run of unquoted text at a
// time. Plain scans, not regular expressions: the expression engine and its compiled patterns
// would cost every start-up about 0.4 MiB for two formats.
template <typename ChangeRun>
QString changeOutsideQuotes(const QString& format, ChangeRun changeRun) {
  QString result;
  bool quoted = false;
  QString run;
  auto flush = [&] {
    result += quoted ? run : changeRun(run);
    run.clear();
  };
  for (QChar c : format) {
    if (c == u'\'') {
      flush();
      result += c;
      quoted = !quoted;
    } else {
      run += c;
    }
  }
  flush();
  return result;
}

// The length of the run of letter starting at i.
qsizetype runOf(const QString& text, qsizetype i, QChar letter) {
  qsizetype end = i;
  while (end < text.size() && text[end] == letter) ++end;
  return end - i;
}

// The user's formats; without a chosen language (the C locale) those of the program's own
// language.
QLocale formatLocale() {
  const QLocale system;
  return system.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : system;
}

}  // namespace

QString withFullYear(const QString& dateFormat) {
  return changeOutsideQuotes(dateFormat, [](const QString& run) {
    QString changed;
    for (qsizetype i = 0; i < run.size();) {
      const qsizetype years = runOf(run, i, u'y');
      if (years == 0) {
        changed += run[i++];
        continue;
      }
      changed += QString(years == 2 ? 4 : years, u'y');  // only "yy" is a two-digit year
      i += years;
    }
    return changed;
  });
}

QString withoutTimeZone(const QString& timeFormat) {
  return changeOutsideQuotes(timeFormat,
                             [](const QString& run) {
                               QString changed;
                               for (qsizetype i = 0; i < run.size();) {
                                 const qsizetype zone = runOf(run, i, u't');
                                 if (zone == 0) {
                                   changed += run[i++];
                                   continue;
                                 }
                                 while (!changed.isEmpty() && changed.back().isSpace())
                                   changed.chop(1);  // with its blanks
                                 i += zone;
                               }
                               return changed;
                             })
      .trimmed();
}

namespace {

const char kValue[] = "value";
const char kMinimum[] = "minimum";
const char kMaximum[] = "maximum";
const char kStepSize[] = "stepSize";

struct SectionRange {
  int value;
  int minimum;
  int maximum;
  const char* keysChange;  // Windows-1251: what the arrow keys change
};

SectionRange rangeOf(const QDateTimeEdit& edit) {
  const QDate date = edit.date();
  const QTime time = edit.time();
  switch (edit.currentSection()) {
    case QDateTimeEdit::DaySection:
      return {date.day(), 1, date.daysInMonth(), "день"};
    case QDateTimeEdit::MonthSection:
      return {date.month(), 1, 12, "месяц"};
    case QDateTimeEdit::YearSection:
      return {date.year(), edit.minimumDate().year(), edit.maximumDate().year(), "год"};
    case QDateTimeEdit::HourSection:
      return {time.hour(), 0, 23, "часы"};
    case QDateTimeEdit::MinuteSection:
      return {time.minute(), 0, 59, "минуты"};
    case QDateTimeEdit::SecondSection:
      return {time.second(), 0, 59, "секунды"};
    case QDateTimeEdit::AmPmSection:
      return {time.hour() < 12 ? 0 : 1, 0, 1, "половину суток"};
    default:
      return {0, 0, 0, ""};
  }
}

}  // namespace

PickerWidget::PickerWidget(QWidget* parent) : QDateTimeEdit(parent) {
  setProperty(kStepSize, 1);
  exposeSection();
  if (auto* line = findChild<QLineEdit*>())
    QObject::connect(line, &QLineEdit::cursorPositionChanged, this, [this] { exposeSection(); });
  QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { exposeSection(); });
}

void PickerWidget::exposeSection() {
  const SectionRange range = rangeOf(*this);
  stepping_ = true;
  exposed_ = range.value;
  setProperty(kMinimum, range.minimum);
  setProperty(kMaximum, range.maximum);
  setProperty(kValue, range.value);
  stepping_ = false;
  setDescribedState(
      *this, *range.keysChange == '\0'
                 ? QString()
                 : toQString(std::string("Стрелки вверх и вниз меняют ") + range.keysChange + "."));
}

void PickerWidget::setFormats(const QString& locales, const QString& fallback) {
  localesFormat_ = locales;
  fallbackFormat_ = fallback;
  fitFormat();
}

void PickerWidget::resizeEvent(QResizeEvent* event) {
  QDateTimeEdit::resizeEvent(event);
  fitFormat();
}

// The widest text of a format: two-digit days, months, hours (afternoon), minutes and seconds.
void PickerWidget::fitFormat() {
  if (localesFormat_.isEmpty()) return;
  const QDateTime widest(QDate(2028, 12, 28), QTime(22, 58, 58));
  const QLineEdit* line = lineEdit();
  // The edit's own margins take a few pixels on each side.
  const int room = line ? line->contentsRect().width() - 4 : width();
  const QString text = locale().toString(widest, localesFormat_);
  const QString& format =
      fontMetrics().horizontalAdvance(text) <= room ? localesFormat_ : fallbackFormat_;
  if (format != displayFormat()) {
    const QDateTime kept = dateTime();
    setDisplayFormat(format);
    setDateTime(kept);
    exposeSection();
  }
}

bool PickerWidget::event(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitFormat();
  if (event->type() == QEvent::DynamicPropertyChange && !stepping_ &&
      static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kValue) {
    const int steps = qRound(property(kValue).toDouble()) - exposed_;
    if (steps != 0) stepBy(steps);
    exposeSection();
    return true;
  }
  return QDateTimeEdit::event(event);
}

namespace {

// The pickers show whole seconds and so hold them: a moment set in them is that second
// itself, and the alarm rings on the tick of that second, not on the next.
QDateTime wholeSecondNow() {
  QDateTime now = QDateTime::currentDateTime();
  const QTime time = now.time();
  now.setTime(QTime(time.hour(), time.minute(), time.second()));
  return now;
}

}  // namespace

QtPicker::QtPicker(QWidget* parent, platform::PickerField kind)
    : WidgetControl(new PickerWidget(parent), Surface::Base),
      kind_(kind),
      created_(wholeSecondNow()) {
  PickerWidget* edit = qtWidget();
  const QLocale locale = formatLocale();
  edit->setLocale(locale);
  if (kind == platform::PickerField::Date) {
    // The system's short date format, with a drop-down calendar.
    edit->setFormats(withFullYear(locale.dateFormat(QLocale::ShortFormat)),
                     QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
  } else {
    // The system's time format with seconds, and spin buttons; 24 hours with seconds where the
    // system's does not fit.
    edit->setFormats(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)),
                     QStringLiteral("HH:mm:ss"));
    edit->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  }
  edit->setDateTime(created_);
  edit->exposeSection();
  showAsChild(*edit);
}

LocalTime QtPicker::value() const {
  auto* edit = qtWidget();
  const QDate date = edit && kind_ == platform::PickerField::Date ? edit->date() : created_.date();
  const QTime time = edit && kind_ == platform::PickerField::Time ? edit->time() : created_.time();
  return LocalTime{date.year(),   date.month(),  date.day(), time.hour(),
                   time.minute(), time.second(), time.msec()};
}

}  // namespace zelmo::qt
