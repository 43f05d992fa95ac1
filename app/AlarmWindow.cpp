#include "app/AlarmWindow.h"

#include "app/Publisher.h"
#include "controls/Palette.h"
#include "core/TimeLine.h"

namespace zelmo {

using namespace palette;
using platform::SystemColor;

namespace {
const platform::LabelStyle kSizedToText{.autoSize = true, .align = platform::Align::Left};
// While the alarm rings the publisher link flashes between these, red first.
constexpr platform::Color kRingingRed = platform::rgb(255, 0, 0);
constexpr platform::Color kRingingAmber = platform::rgb(250, 205, 10);
}  // namespace

AlarmWindow::AlarmWindow(platform::Platform& platform)
    : platform_(platform),
      form_(platform.windows, {20, 105}, {{0, 0, 198, 93}, kLightBlue, regular8(), "zelmob V1.1"}),
      errorBox_([&](const std::string& text) {
        platform_.windows.messageBox(&form_.window(), text, kPublisherName);
      }),
      alarmEntry_(platform.windows, form_.window()),
      startButton_(platform.windows, form_.window(),
                   {{209, 103, 95, 15}, buttonFace(), bold8(), "СТАРТ"}),
      timePanel_(platform.windows, form_.window()),
      alarmToggle_(platform.windows, form_.window(),
                   {{584, 15, 70, 145}, buttonFace(), regular8(), ""}),
      countdown_(platform.windows, form_.window()),
      stopButton_(platform.windows, form_.window(),
                  {{311, 103, 95, 15}, buttonFace(), regular8(), "СТОП"}),
      melodyCountLabel_(platform.windows, form_.window(),
                        {{528, 20, 24, 24}, kLightBlue, bold8(), ""}, kSizedToText),
      autostartBox_(platform.windows, form_.window(),
                    {{209, 134, 160, 15}, kLightBlue, regular8(), "Автозагрузка будильника"}),
      publisherLink_(platform.windows, form_.window(),
                     {{6, 115, 180, 30}, kLightBlue, font(8, false, kYellow), kPublisherName},
                     kGrey),
      widthButton_(platform.windows, form_.window(),
                   {{171, 35, 15, 22}, activeCaption(), font(8, true, kYellow), ">"}, kGrey),
      onTopBox_(platform.windows, form_.window(),
                {{209, 119, 120, 15}, kLightBlue, regular8(), "Поверх всех окон"}),
      spareLabel_(platform.windows, form_.window(),
                  {{210, 155, 50, 15}, buttonFace(), regular8(), "Label"}, kSizedToText),
      heightButton_(platform.windows, form_.window(),
                    {{171, 11, 15, 22}, activeCaption(), font(8, true, kYellow), "V"}, kGrey),
      melodyPanel_(platform.windows, form_.window()),
      digitStyleBox_(platform.windows, form_.window(),
                     {{330, 120, 75, 15}, kLightBlue, font(6, false), "Вид цифр"}),
      ringingNotice_(platform.ringingNotice, form_.window()),
      melodyBase_(platform.files, platform.desktop),
      player_(platform.tones),
      settings_(platform.files, platform.desktop),
      autostart_(platform.desktop, errorBox_),
      displayTimer_(platform.timers, platform::FirstTick::NextSecond,
                    whileRunning(&AlarmWindow::onDisplayTick)),
      alarmTimer_(platform.timers, platform::FirstTick::AboutASecond,
                  whileRunning(&AlarmWindow::onAlarmTick)) {
  connectHandlers();
  describeControls();
  // Where the desktop keeps the stacking to itself, the on-top box says so and how to do it.
  if (const std::string note = platform.desktop.stackingNote(); !note.empty())
    onTopBox_.setToolTip(note);
  displayTimer_.start();
}

void AlarmWindow::start() {
  phase_ = Phase::Running;
  onStartUp();
  form_.show();
}

// Start-up, before the window is shown: the melodies, the settings, the remembered melody
// chosen and prepared, the count of melodies, the remembered on-top option, the time shown
// at once rather than at the first tick, and the autostart box ticked when an entry starts
// this program with the session where this run read its melodies.
void AlarmWindow::onStartUp() {
  melodyBase_.load();
  autostart_.startIn(melodyBase_.startDirectory());
  settings_.load();
  melodyPanel_.select(settings_.melody());
  player_.prepare(settings_.melody());
  melodyCountLabel_.setText("Мелодий в базе - " + std::to_string(melodyPanel_.count()) + " шт.");
  if (settings_.onTop()) setOnTop(true);
  onDisplayTick();
  autostartBox_.setChecked(autostart_.isSet());
}

// "СТАРТ" arms the alarm: it latches the moment, starts the melody if the alarm toggle was
// left on by an odd number of ringing ticks (as every change of the toggle does), blanks the
// countdown until the first tick, starts the alarm timer (its first tick comes at a second
// boundary about a second later, with the clock's; a running one goes on as it was),
// asks the computer to wake at the moment, and takes back the notice of a ringing when the
// new moment lies ahead.
void AlarmWindow::onStart() {
  alarmEntry_.set();
  armedAt_ = platform_.clock.instantNow();
  if (alarmToggle_.switchOff()) player_.start();
  countdown_.blank();
  alarmTimer_.start();
  armWakeUp();
  if (remainingDays() > 0.0) ringingNotice_.withdraw();
}

// Each second of an armed alarm: while the moment lies ahead the countdown shows the time
// left; from the moment on, every tick flips the alarm toggle, whose change starts the
// melody unless it plays, flashes the publisher link, keeps the computer awake, and tells
// the desktop that the alarm rings.
void AlarmWindow::onAlarmTick() {
  const double remaining = remainingDays();
  if (remaining > 0.0) {
    countdown_.refresh(remaining);
    return;
  }
  alarmToggle_.flip();
  player_.start();
  publisherLink_.setColor(nextRingingColor());
  platform_.wakeAlarm.ringing();
  ringingNotice_.ringing(melodyPanel_.chosenName(), alarmEntry_.moment());
}

// "СТОП" (the button, or the notice's "Стоп") disarms: no more ticks, the melody ends, the
// wake-up and the notice are withdrawn, and a ringing is said to have stopped. The countdown, the
// toggle and the link's colour stay as they are.
void AlarmWindow::onStop() {
  alarmTimer_.stop();
  player_.stop();
  platform_.wakeAlarm.disarm();
  ringingNotice_.stopped();
}

// The clock shows the second that has just begun.
void AlarmWindow::onDisplayTick() {
  timePanel_.show(platform_.clock.now(), digitStyle());
}

// Closing keeps the settings and leaves no tone, wake-up or notice behind for an alarm that
// is gone; from then on nothing reaches the handlers.
void AlarmWindow::onClosing() {
  settings_.save();
  player_.stop();
  platform_.wakeAlarm.disarm();
  ringingNotice_.withdraw();
  phase_ = Phase::Closed;
}

// The choice is prepared in the player first, then remembered.
void AlarmWindow::onMelodyChosen(int index) {
  player_.prepare(index);
  settings_.setMelody(index);
}

// The box then shows what the session will do: an entry that could not be written leaves
// it clear, one that could not be removed ticked.
void AlarmWindow::onAutostartChanged(bool ticked) {
  autostart_.set(ticked);
  autostartBox_.setChecked(autostart_.isSet());
}

void AlarmWindow::onOnTopChanged(bool ticked) {
  form_.window().setTopmost(ticked);
  settings_.setOnTop(ticked);
}

// The desktop does not keep the window as the box says: the box says so, and keeps the
// user's choice.
void AlarmWindow::onStackingNotKept(const std::string& note) {
  onTopBox_.setToolTip(note);
}

void AlarmWindow::onWidthClicked() {
  const SizeStep& step = widthToggle_.toggle();
  form_.setOuterWidth(step.pixels);
  widthButton_.setText(step.caption);
  widthButton_.describe(step.name, step.description);
}

void AlarmWindow::onHeightClicked() {
  const SizeStep& step = heightToggle_.toggle();
  form_.setOuterHeight(step.pixels);
  heightButton_.setText(step.caption);
  heightButton_.describe(step.name, step.description);
}

void AlarmWindow::onPublisherClicked() {
  platform_.desktop.open(kPublisherPage);
}

// What a screen reader says of the controls whose captions do not say what they do.
void AlarmWindow::describeControls() {
  startButton_.describe("", "Заводит будильник на выбранные дату и время.");
  stopButton_.describe("", "Останавливает звонок и снимает будильник.");
  autostartBox_.describe("", "Запускает будильник при входе в систему.");
  publisherLink_.describe("", "Открывает страницу издателя в браузере.");
  widthButton_.describe(widthToggle_.now().name, widthToggle_.now().description);
  onTopBox_.describe("", "Держит окно будильника поверх других окон.");
  heightButton_.describe(heightToggle_.now().name, heightToggle_.now().description);
  digitStyleBox_.describe("", "Показывает время цифрами из семи сегментов.");
}

void AlarmWindow::connectHandlers() {
  startButton_.clicked.connect(whileRunning(&AlarmWindow::onStart));
  stopButton_.clicked.connect(whileRunning(&AlarmWindow::onStop));
  ringingNotice_.stop.connect(whileRunning(&AlarmWindow::onStop));
  melodyPanel_.chosen().connect(whileRunning(&AlarmWindow::onMelodyChosen));
  melodyBase_.melodyFound.connect([&](const MelodyLine& melody) {
    melodyPanel_.addName(melody.name);
    player_.addMelody(melody.notes);
  });
  autostartBox_.changed.connect(whileRunning(&AlarmWindow::onAutostartChanged));
  onTopBox_.changed.connect(whileRunning(&AlarmWindow::onOnTopChanged));
  form_.window().onStackingNote(whileRunning(&AlarmWindow::onStackingNotKept));
  widthButton_.clicked.connect(whileRunning(&AlarmWindow::onWidthClicked));
  heightButton_.clicked.connect(whileRunning(&AlarmWindow::onHeightClicked));
  publisherLink_.clicked.connect(whileRunning(&AlarmWindow::onPublisherClicked));
  form_.closing.connect(whileRunning(&AlarmWindow::onClosing));
}

template <typename... Args>
std::function<void(Args...)> AlarmWindow::whileRunning(void (AlarmWindow::*handler)(Args...)) {
  return [&, handler](Args... args) {
    if (phase_ == Phase::Running) (this->*handler)(args...);
  };
}

// The time that will really pass until the clock shows the alarm's moment, a change of
// summer time included. In an hour shown twice the alarm rings at the first showing that
// was still ahead when it was armed, so that it rings once.
double AlarmWindow::remainingDays() const {
  const platform::Clock& clock = platform_.clock;
  return daysUntil(alarmEntry_.moment(), armedAt_, clock.instantNow(),
                   [&clock](int64_t instant) { return clock.utcOffsetAt(instant); });
}

DigitStyle AlarmWindow::digitStyle() const {
  return digitStyleBox_.isChecked() ? DigitStyle::SevenSegment : DigitStyle::Text;
}

platform::Color AlarmWindow::nextRingingColor() {
  linkRed_ = !linkRed_;
  return linkRed_ ? kRingingRed : kRingingAmber;
}

// The remembered option ticks the box; a change made by the program calls no handler.
void AlarmWindow::setOnTop(bool onTop) {
  onTopBox_.setChecked(onTop);
  form_.window().setTopmost(onTop);
}

// A moment that names no date withdraws the request instead.
void AlarmWindow::armWakeUp() {
  if (std::optional<LocalTime> moment = localTimeAt(alarmEntry_.moment().day))
    platform_.wakeAlarm.arm(*moment);
  else
    platform_.wakeAlarm.disarm();
}

platform::Color AlarmWindow::buttonFace() const {
  return platform_.windows.systemColor(SystemColor::ButtonFace);
}

platform::Color AlarmWindow::activeCaption() const {
  return platform_.windows.systemColor(SystemColor::ActiveCaption);
}

}  // namespace zelmo
