#pragma once
// The local date and time with milliseconds, as the system keeps it.

#include "platform/Services.h"

namespace zelmo::win32 {

class Win32Clock final : public platform::Clock {
 public:
  LocalTime now() const override;
};

}  // namespace zelmo::win32
