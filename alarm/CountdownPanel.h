#pragma once
// The countdown panel "До звонка осталось:": one read-only field that shows, in Russian
// words, how long it is until the alarm. Refresh rebuilds the line from Remaining; Show puts
// any value written as text in its place (the start of the alarm blanks it this way).

#include "alarm/TClassMultiElementEx_DF23C4.h"
#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/THIEdit.h"
#include "components/kinds/THIGroupBox.h"
#include "components/platform/Windows.h"

namespace zelmo {

class TClassChildGroupBox_E3E208 {
 public:
  // inputs
  Input Refresh{[this](TData& v) { countdownText_.Refresh(v); }};
  Input Show{[this](TData& v) { display_.SetText(v); }};  // null gives the empty text
  // data points
  DataIn Remaining;  // real days left until the alarm

  TClassChildGroupBox_E3E208(platform::Windows& windows, platform::Container& parent,
                             const ErrorBox& errorBox = {});

 private:
  THIGroupBox box_;
  THIEdit display_;
  TClassMultiElementEx_DF23C4 countdownText_;
};

}  // namespace zelmo
