#pragma once
// The quantity words of seconds. A count of zero is written like any other, so that the
// countdown line always names its seconds.

#include "alarm/QuantityWords.h"

namespace zelmo {

class SecondWords : public QuantityWords {
 public:
  SecondWords();
};

}  // namespace zelmo
