#include "alarm/TClassMultiElementEx_E4C0E4.h"

namespace zelmo {

TClassMultiElementEx_E4C0E4::TClassMultiElementEx_E4C0E4()
    : QuantityWords({"секунда", "секунды", "секунд"}, Zero::Written) {}

}  // namespace zelmo
