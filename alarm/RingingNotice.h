#pragma once
// The ringing told outside the window, where a covered window is not seen: the desktop's
// notice of the melody and the alarm's moment, with the window asking for the user's
// attention, until it is withdrawn. A screen reader hears once per ringing what rings and
// how to stop it, and once that it stopped. The notice's own "Стоп" is told through stop.

#include <string>

#include "core/DayNumber.h"
#include "core/Event.h"
#include "platform/Controls.h"
#include "platform/RingingNotice.h"

namespace zelmo {

class RingingNotice {
 public:
  RingingNotice(platform::RingingNotice& notice, platform::MainWindow& window)
      : notice_(notice), window_(window) {
    notice_.onStop([&] { stop(); });
  }
  ~RingingNotice() { notice_.onStop({}); }
  RingingNotice(const RingingNotice&) = delete;
  RingingNotice& operator=(const RingingNotice&) = delete;

  Event<> stop;

  // At every ringing tick: the notice is shown at the first and stays as it is after it.
  // The window is asked for attention once, not at every tick: each request is a round trip
  // to the window system.
  void ringing(const std::string& melodyName, Moment moment) {
    if (!askingAttention_) {
      window_.requestAttention(true);
      window_.announce("Будильник: звонит «" + melodyName + "». Стоп — кнопка «СТОП».");
    }
    askingAttention_ = true;
    notice_.ringing(melodyName, localTimeAt(moment.day).value_or(LocalTime{}));
  }
  // "СТОП": as withdraw(), and a ringing that was on is said to have stopped.
  void stopped() {
    if (askingAttention_) window_.announce("Будильник остановлен.");
    withdraw();
  }
  void withdraw() {
    if (askingAttention_) window_.requestAttention(false);
    askingAttention_ = false;
    notice_.withdraw();
  }

 private:
  platform::RingingNotice& notice_;
  platform::MainWindow& window_;
  bool askingAttention_ = false;
};

}  // namespace zelmo
