#include "app/TClassMainForm_DF9848.h"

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

TClassMainForm_DF9848::TClassMainForm_DF9848(platform::Platform& platform)
    : platform_(platform),
      form(platform.windows, 20, 105, {{0, 0, 198, 93}, kLightBlue, regular8(), "zelmob V1.1"}),
      errorBox([this](const std::string& text) {
        platform_.windows.messageBox(&form.window(), text, kPublisherName);
      }),
      timeSource(platform.clock, "D.M.Y  h:m:s"),
      alarmEntry(platform.windows, form.window()),
      startButton(platform.windows, form.window(),
                  {{209, 103, 95, 15}, buttonFace(), bold8(), "СТАРТ"}),
      timePanel(platform.windows, platform.timers, form.window()),
      alarmToggle(platform.windows, form.window(),
                  {{584, 15, 70, 145}, buttonFace(), regular8(), ""}),
      countdown(platform.windows, form.window(), errorBox),
      stopButton(platform.windows, form.window(),
                 {{311, 103, 95, 15}, buttonFace(), regular8(), "СТОП"}),
      melodyCountLabel(platform.windows, form.window(),
                       {{528, 20, 24, 24}, kLightBlue, bold8(), ""}, kSizedToText),
      autostartBox(platform.windows, form.window(),
                   {{209, 134, 160, 15}, kLightBlue, regular8(), "Автозагрузка будильника"}),
      publisherLink(platform.windows, form.window(),
                    {{6, 115, 180, 30}, kLightBlue, font(8, false, kYellow), kPublisherName},
                    kGrey),
      widthButton(platform.windows, form.window(),
                  {{171, 35, 15, 22}, activeCaption(), font(8, true, kYellow), ">"}, kGrey),
      onTopBox(platform.windows, form.window(),
               {{209, 119, 120, 15}, kLightBlue, regular8(), "Поверх всех окон"}),
      spareLabel(platform.windows, form.window(),
                 {{210, 155, 50, 15}, buttonFace(), regular8(), "Label"}, kSizedToText),
      heightButton(platform.windows, form.window(),
                   {{171, 11, 15, 22}, activeCaption(), font(8, true, kYellow), "V"}, kGrey),
      melodyPanel(platform.windows, form.window()),
      digitStyleBox(platform.windows, form.window(),
                    {{330, 120, 75, 15}, kLightBlue, font(6, false), "Вид цифр"}),
      melodyBase(platform.files),
      player(platform.tones),
      alarmTimer(platform.timers, 1000, THITimer::Starts::Stopped),
      settings(platform.files, platform.desktop, kSettingsSection, kSettingsFileName,
               kSettingsEntries),
      melodyVariable(kMelodyVariable),
      onTopVariable(kOnTopVariable),
      autostart(platform.desktop, errorBox),
      onTopTool(platform.desktop),
      linkOpener(platform.desktop, kPublisherPage) {
  wireTimeDisplay();
  wireAlarm();
  wireMelodies();
  wireOptions();
  wireStartUp();
}

void TClassMainForm_DF9848::wireTimeDisplay() {
  connect(timePanel.TimeText, timeSource.Text);
  connect(timePanel.DigitStyle, digitStyleBox.State);
}

// "СТАРТ" latches the moment and arms the timer; each tick compares the moment with now:
// ahead, the countdown is refreshed; reached, the melody is started and the link blinks.
void TClassMainForm_DF9848::wireAlarm() {
  connect(startButton.Click, startFanOut.Event);
  connect(startFanOut.Out[0], alarmEntry.Set);
  connect(startFanOut.Out[1], alarmToggle.SwitchOff);
  connect(startFanOut.Out[2], countdown.Show);
  connect(startFanOut.Out[3], alarmTimer.Start);
  connect(alarmTimer.Tick, tickFanOut.Event);
  connect(tickFanOut.Out[0], difference.Calc);
  connect(difference.Result, momentTest.Compare);
  connect(momentTest.True, ringingFanOut.Event);
  connect(momentTest.False, countdown.Refresh);
  connect(ringingFanOut.Out[0], alarmToggle.Flip);
  connect(ringingFanOut.Out[1], blinkSwitch.Flip);
  connect(blinkSwitch.Changed, publisherLink.SetColor);
  connect(stopButton.Click, stopFanOut.Event);
  connect(stopFanOut.Out[0], alarmTimer.Stop);
  connect(stopFanOut.Out[1], player.Stop);
  connect(alarmToggle.Changed, player.Start);

  connect(difference.Op1, alarmEntry.Moment);
  connect(difference.Op2, timeSource.Day);
  connect(countdown.Remaining, difference.Value);
}

// Each melody of the base goes by name into the list and by notes into the player; the
// user's choice is prepared in the player first, then remembered.
void TClassMainForm_DF9848::wireMelodies() {
  connect(melodyBase.MelodyNotes, player.AddMelody);
  connect(melodyBase.MelodyName, melodyPanel.AddName);
  connect(melodyPanel.Chosen, melodyChoice.Event);
  connect(melodyChoice.Out[0], player.Prepare);
  connect(melodyChoice.Out[1], melodyVariable.Store);
}

void TClassMainForm_DF9848::wireOptions() {
  connect(autostartBox.Changed, autostart.Register);
  connect(widthButton.Click, widthToggle.Toggle);
  connect(widthToggle.Size, form.SetWidth);
  connect(widthToggle.Caption, widthButton.SetText);
  connect(heightButton.Click, heightToggle.Toggle);
  connect(heightToggle.Size, form.SetHeight);
  connect(heightToggle.Caption, heightButton.SetText);
  // The on-top box puts the window above the others and keeps the stored option in step.
  connect(onTopBox.Changed, onTopChange.Event);
  connect(onTopChange.Out[0], onTopTool.SetOnTop);
  connect(onTopChange.Out[1], onTopVariable.Store);
  connect(onTopTool.Window, form.Handle);
  connect(publisherLink.Click, linkOpener.Open);
  connect(form.Closing, settings.SaveSettings);
}

// Created: load the melodies and the settings, recall the melody, count the melodies,
// bring back the on-top option, and show the time before the window appears.
void TClassMainForm_DF9848::wireStartUp() {
  connect(form.Created, startUp.Event);
  connect(startUp.Out[0], melodyBase.Load);
  connect(startUp.Out[1], settings.LoadSettings);
  connect(startUp.Out[2], melodyRecall.Do);
  connect(startUp.Out[3], melodyCountText.Format);
  connect(startUp.Out[4], onTopFanOut.Event);
  connect(startUp.Out[5], timePanel.ShowTime);
  connect(melodyRecall.Data, melodyVariable.Value);
  connect(melodyRecall.Result, melodyRecallFanOut.Event);
  connect(melodyRecallFanOut.Out[0], melodyPanel.SelectIndex);
  connect(melodyRecallFanOut.Out[1], player.Prepare);
  connect(melodyCountText.Arg[0], melodyPanel.Count);
  connect(melodyCountText.Result, melodyCountLabel.SetText);
  connect(onTopFanOut.Out[1], onTopRecall.Recall);
  connect(onTopRecall.Option, onTopVariable.Value);
  connect(onTopRecall.Tick, onTopBox.Check);
  connect(onTopRecall.OnTop, onTopTool.SetOnTop);
}

platform::Color TClassMainForm_DF9848::buttonFace() const {
  return platform_.windows.systemColor(SystemColor::ButtonFace);
}
platform::Color TClassMainForm_DF9848::activeCaption() const {
  return platform_.windows.systemColor(SystemColor::ActiveCaption);
}

}  // namespace zelmo
