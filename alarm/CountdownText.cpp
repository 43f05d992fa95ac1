#include "alarm/CountdownText.h"

namespace zelmo {

CountdownText::CountdownText(const ErrorBox& errorBox)
    : split_(errorBox), afterSplit_(5), line_("%1 %2 %3 %4", 4) {
  connect(split_.Remaining, Remaining);
  connect(split_.Done, afterSplit_.Event);
  connect(afterSplit_.Out[0], days_.Update);
  connect(afterSplit_.Out[1], hours_.Update);
  connect(afterSplit_.Out[2], minutes_.Update);
  connect(afterSplit_.Out[3], seconds_.Update);
  connect(afterSplit_.Out[4], line_.Format);
  connect(days_.Count, split_.Days);
  connect(hours_.Count, split_.Hours);
  connect(minutes_.Count, split_.Minutes);
  connect(seconds_.Count, split_.Seconds);
  connect(line_.Arg[0], days_.Text);
  connect(line_.Arg[1], hours_.Text);
  connect(line_.Arg[2], minutes_.Text);
  connect(line_.Arg[3], seconds_.Text);
  connect(line_.Result, Text);
}

}  // namespace zelmo
