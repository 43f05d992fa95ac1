#pragma once
// The local date and time with milliseconds.

#include "platform/Services.h"

namespace zelmo::qt {

class QtClock final : public platform::Clock {
 public:
  LocalTime now() const override;
};

}  // namespace zelmo::qt
