#pragma once
// The ringing told outside the window: Ringing (every ringing tick) shows the desktop's
// notice of the melody read through MelodyName and the moment read through Moment (a day
// number), and has the window ask for the user's attention; Withdraw takes both back. The
// notice's own "Стоп" fires Stop, to be wired where the "СТОП" button goes.

#include "components/core/DayNumber.h"
#include "components/core/Points.h"
#include "components/platform/Controls.h"
#include "components/platform/RingingNotice.h"

namespace zelmo::kinds {

class RingingNotice {
 public:
  // inputs
  Input Ringing{[&](Value&) { ring(); }};
  Input Withdraw{[&](Value&) { withdraw(); }};
  // outputs
  Output Stop;
  // data points
  DataIn Moment;
  DataIn MelodyName;

  RingingNotice(platform::RingingNotice& notice, platform::MainWindow& window)
      : notice_(notice), window_(window) {
    notice_.onStop([&] { Stop.fire(); });
  }
  ~RingingNotice() { notice_.onStop({}); }
  RingingNotice(const RingingNotice&) = delete;
  RingingNotice& operator=(const RingingNotice&) = delete;

 private:
  void ring() {
    window_.requestAttention(true);
    notice_.ringing(MelodyName.pull().toText(),
                    localTimeAt(Moment.pull().toReal()).value_or(LocalTime{}));
  }
  void withdraw() {
    window_.requestAttention(false);
    notice_.withdraw();
  }

  platform::RingingNotice& notice_;
  platform::MainWindow& window_;
};

}  // namespace zelmo::kinds
