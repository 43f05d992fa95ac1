#pragma once
// The local date and time with milliseconds, as the system keeps it, the present instant,
// and the rules of the system's time zone.

#include "platform/Services.h"

namespace zelmo::win32 {

class Win32Clock final : public platform::Clock {
 public:
  LocalTime now() const override;
  int64_t instantNow() const override;
  int64_t utcOffsetAt(int64_t instant) const override;
};

}  // namespace zelmo::win32
