#pragma once
// The countdown panel "До звонка осталось:": one read-only field that shows, in Russian
// words, how long it is until the alarm. Refresh rebuilds the line from Remaining; Show puts
// any value written as text in its place (the start of the alarm blanks it that way).

#include "alarm/CountdownText.h"
#include "components/core/Points.h"
#include "components/kinds/EditField.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/GroupBox.h"
#include "components/platform/Windows.h"

namespace zelmo {

class CountdownPanel {
 public:
  // inputs
  Input Refresh{[&](Value& v) { countdownText_.Refresh(v); }};
  Input Show{[&](Value& v) { display_.SetText(v); }};  // null gives the empty text
  // data points
  DataIn Remaining;  // real days left until the alarm

  CountdownPanel(platform::Windows& windows, platform::Container& parent,
                 const ErrorBox& errorBox = {});

 private:
  kinds::GroupBox box_;
  kinds::EditField display_;
  CountdownText countdownText_;
};

}  // namespace zelmo
