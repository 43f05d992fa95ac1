#include "app/AlarmWindow.h"

#include "app/Publisher.h"
#include "components/kinds/Palette.h"
#include "options/PublisherPage.h"
#include "options/SettingsFile.h"

namespace zelmo {

using namespace palette;
using platform::SystemColor;

namespace {
const platform::LabelStyle kSizedToText{.autoSize = true, .align = platform::Align::Left};
}

AlarmWindow::AlarmWindow(platform::Platform& platform)
    : platform_(platform),
      form_(platform.windows, 20, 105, {{0, 0, 198, 93}, kLightBlue, regular8(), "zelmob V1.1"}),
      errorBox_([&](const std::string& text) {
        platform_.windows.messageBox(&form_.window(), text, kPublisherName);
      }),
      timeSource_(platform.clock, "D.M.Y  h:m:s"),
      alarmEntry_(platform.windows, form_.window()),
      startButton_(platform.windows, form_.window(),
                   {{209, 103, 95, 15}, buttonFace(), bold8(), "СТАРТ"}),
      timePanel_(platform.windows, platform.timers, form_.window()),
      alarmToggle_(platform.windows, form_.window(),
                   {{584, 15, 70, 145}, buttonFace(), regular8(), ""}),
      countdown_(platform.windows, form_.window(), errorBox_),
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
      melodyBase_(platform.files, platform.desktop),
      player_(platform.tones),
      alarmTimer_(platform.timers, platform::FirstTick::AboutASecond,
                  kinds::Timer::Starts::Stopped),
      wakeAlarm_(platform.wakeAlarm),
      settings_(platform.files, platform.desktop, kSettingsSection, kSettingsFileName,
                kSettingsEntries),
      melodyVariable_(kMelodyVariable),
      onTopVariable_(kOnTopVariable),
      autostart_(platform.desktop, errorBox_),
      onTopTool_(platform.desktop),
      linkOpener_(platform.desktop, kPublisherPage) {
  wireTimeDisplay();
  wireAlarm();
  wireMelodies();
  wireOptions();
  wireStartUp();
}

void AlarmWindow::wireTimeDisplay() {
  connect(timePanel_.TimeText, timeSource_.Text);
  connect(timePanel_.DigitStyle, digitStyleBox_.State);
}

// "СТАРТ" latches the moment and arms the timer; each tick compares the moment with now:
// ahead, the countdown_ is refreshed; reached, the melody is started and the link blinks.
// While armed, the computer's wake-up alarm is set for the same moment, so that a computer
// gone to sleep wakes up to ring; ringing, "СТОП" and closing take it back.
void AlarmWindow::wireAlarm() {
  connect(startButton_.Click, startFanOut_.Event);
  connect(startFanOut_.Out[0], alarmEntry_.Set);
  connect(startFanOut_.Out[1], alarmToggle_.SwitchOff);
  connect(startFanOut_.Out[2], countdown_.Show);
  connect(startFanOut_.Out[3], alarmTimer_.Start);
  connect(startFanOut_.Out[4], wakeAlarm_.Arm);
  connect(alarmTimer_.Tick, tickFanOut_.Event);
  connect(tickFanOut_.Out[0], difference_.Calc);
  connect(difference_.Result, momentTest_.Compare);
  connect(momentTest_.True, ringingFanOut_.Event);
  connect(momentTest_.False, countdown_.Refresh);
  connect(ringingFanOut_.Out[0], alarmToggle_.Flip);
  connect(ringingFanOut_.Out[1], blinkSwitch_.Flip);
  connect(ringingFanOut_.Out[2], wakeAlarm_.Ringing);
  connect(blinkSwitch_.Changed, publisherLink_.SetColor);
  connect(stopButton_.Click, stopFanOut_.Event);
  connect(stopFanOut_.Out[0], alarmTimer_.Stop);
  connect(stopFanOut_.Out[1], player_.Stop);
  connect(stopFanOut_.Out[2], wakeAlarm_.Disarm);
  connect(alarmToggle_.Changed, player_.Start);

  connect(difference_.Op1, alarmEntry_.Moment);
  connect(difference_.Op2, timeSource_.Day);
  connect(wakeAlarm_.Moment, alarmEntry_.Moment);
  connect(countdown_.Remaining, difference_.Value);
}

// Each melody of the base goes by name into the list and by notes into the player_; the
// user's choice is prepared in the player_ first, then remembered.
void AlarmWindow::wireMelodies() {
  connect(melodyBase_.MelodyNotes, player_.AddMelody);
  connect(melodyBase_.MelodyName, melodyPanel_.AddName);
  connect(melodyPanel_.Chosen, melodyChoice_.Event);
  connect(melodyChoice_.Out[0], player_.Prepare);
  connect(melodyChoice_.Out[1], melodyVariable_.Store);
}

void AlarmWindow::wireOptions() {
  connect(autostartBox_.Changed, autostart_.Register);
  connect(widthButton_.Click, widthToggle_.Toggle);
  connect(widthToggle_.Size, form_.SetWidth);
  connect(widthToggle_.Caption, widthButton_.SetText);
  connect(heightButton_.Click, heightToggle_.Toggle);
  connect(heightToggle_.Size, form_.SetHeight);
  connect(heightToggle_.Caption, heightButton_.SetText);
  // The on-top box puts the window above the others and keeps the stored option in step.
  connect(onTopBox_.Changed, onTopChange_.Event);
  connect(onTopChange_.Out[0], onTopTool_.SetOnTop);
  connect(onTopChange_.Out[1], onTopVariable_.Store);
  connect(onTopTool_.Window, form_.Handle);
  connect(publisherLink_.Click, linkOpener_.Open);
  // Closing keeps the settings and leaves no wake-up behind for an alarm that is gone.
  connect(form_.Closing, closingFanOut_.Event);
  connect(closingFanOut_.Out[0], settings_.SaveSettings);
  connect(closingFanOut_.Out[1], wakeAlarm_.Disarm);
}

// Created: load the melodies and the settings_, recall the melody, count the melodies,
// bring back the on-top option, and show the time before the window appears.
void AlarmWindow::wireStartUp() {
  connect(form_.Created, startUp_.Event);
  connect(startUp_.Out[0], melodyBase_.Load);
  connect(startUp_.Out[1], settings_.LoadSettings);
  connect(startUp_.Out[2], melodyRecall_.Do);
  connect(startUp_.Out[3], melodyCountText_.Format);
  connect(startUp_.Out[4], onTopFanOut_.Event);
  connect(startUp_.Out[5], timePanel_.ShowTime);
  connect(melodyRecall_.Data, melodyVariable_.Value);
  connect(melodyRecall_.Result, melodyRecallFanOut_.Event);
  connect(melodyRecallFanOut_.Out[0], melodyPanel_.SelectIndex);
  connect(melodyRecallFanOut_.Out[1], player_.Prepare);
  connect(melodyCountText_.Arg[0], melodyPanel_.Count);
  connect(melodyCountText_.Result, melodyCountLabel_.SetText);
  connect(onTopFanOut_.Out[1], onTopRecall_.Recall);
  connect(onTopRecall_.Option, onTopVariable_.Value);
  connect(onTopRecall_.Tick, onTopBox_.Check);
  connect(onTopRecall_.OnTop, onTopTool_.SetOnTop);
}

platform::Color AlarmWindow::buttonFace() const {
  return platform_.windows.systemColor(SystemColor::ButtonFace);
}
platform::Color AlarmWindow::activeCaption() const {
  return platform_.windows.systemColor(SystemColor::ActiveCaption);
}

}  // namespace zelmo
