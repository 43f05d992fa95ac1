#pragma once
// The process-wide switch for event delivery: off while the scheme is built, on once
// before start-up, off for good when the main window closes. What is fired while it
// is off reaches nobody, so initial settings made during construction trigger none.

namespace zelmo {

class EventDelivery {
 public:
  static bool isOn() { return on_; }
  static void switchOn() { on_ = true; }
  static void switchOff() { on_ = false; }

 private:
  static inline bool on_ = false;
};

}  // namespace zelmo
