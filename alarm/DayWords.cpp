#include "alarm/TClassMultiElementEx_E4F020.h"

namespace zelmo {

TClassMultiElementEx_E4F020::TClassMultiElementEx_E4F020()
    : QuantityWords({"день", "дня", "дней"}, Zero::Skipped) {}

}  // namespace zelmo
