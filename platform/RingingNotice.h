#pragma once
// The alarm told outside its window while it rings, where a covered window is not seen: a
// notice on the desktop that stays until it is taken back, with the melody and the alarm's
// time, and one action, "Стоп", that does what the window's "СТОП" does. Where the desktop
// shows no notices, none is shown and none is said. Every call returns at once and is
// made on the window thread; texts are in Windows-1251.

#include <functional>
#include <string>

#include "core/LocalTime.h"

namespace zelmo::platform {

class RingingNotice {
 public:
  virtual ~RingingNotice() = default;
  // The alarm set for the moment rings the melody. Called on every ringing tick: the notice
  // is shown at the first one and stays as it is at the ticks after it.
  virtual void ringing(const std::string& melodyName, const LocalTime& moment) = 0;
  // "СТОП", "СТАРТ" of a new moment, closing: the notice is taken back; none when none is
  // shown.
  virtual void withdraw() = 0;
  // The notice's "Стоп" was chosen; called on the window thread.
  virtual void onStop(std::function<void()> handler) = 0;
};

// Where the desktop has no notices: nothing is shown.
class NoRingingNotice final : public RingingNotice {
 public:
  void ringing(const std::string&, const LocalTime&) override {}
  void withdraw() override {}
  void onStop(std::function<void()>) override {}

  static NoRingingNotice& instance() {
    static NoRingingNotice none;
    return none;
  }
};

}  // namespace zelmo::platform
