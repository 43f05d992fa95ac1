#pragma once
// All the program asks of the operating system, in one bundle handed to the
// main window. Each backend (Qt on Linux, the test backend, Win32) provides all of it.

#include "platform/NoWakeAlarm.h"
#include "platform/RingingNotice.h"
#include "platform/Services.h"
#include "platform/Tones.h"
#include "platform/Windows.h"

namespace zelmo::platform {

struct Platform {
  Windows& windows;
  Timers& timers;
  Clock& clock;
  Files& files;
  Desktop& desktop;
  ToneDevice& tones;
  // A backend without a wake-up alarm of its own leaves it out.
  WakeAlarm& wakeAlarm = NoWakeAlarm::instance();
  // A backend whose desktop shows no notices leaves it out.
  RingingNotice& ringingNotice = NoRingingNotice::instance();
};

}  // namespace zelmo::platform
