#pragma once
// The quantity words of minutes. A count of zero gives the empty text, so the countdown line
// leaves out a unit that has run down.

#include "alarm/QuantityWords.h"

namespace zelmo {

class MinuteWords : public QuantityWords {
 public:
  MinuteWords();
};

}  // namespace zelmo
