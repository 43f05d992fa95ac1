#pragma once
// The local date and time with milliseconds, the present instant, and the system's time zone
// rules.

#include "platform/Services.h"

namespace zelmo::qt {

class QtClock final : public platform::Clock {
 public:
  LocalTime now() const override;
  int64_t instantNow() const override;
  int64_t utcOffsetAt(int64_t instant) const override;
};

}  // namespace zelmo::qt
