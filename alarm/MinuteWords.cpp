#include "alarm/TClassMultiElementEx_E4FDB8.h"

namespace zelmo {

TClassMultiElementEx_E4FDB8::TClassMultiElementEx_E4FDB8()
    : QuantityWords({"минута", "минуты", "минут"}, Zero::Skipped) {}

}  // namespace zelmo
