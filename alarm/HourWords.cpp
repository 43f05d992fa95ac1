#include "alarm/TClassMultiElementEx_E52D04.h"

namespace zelmo {

TClassMultiElementEx_E52D04::TClassMultiElementEx_E52D04()
    : QuantityWords({"час", "часа", "часов"}, Zero::Skipped) {}

}  // namespace zelmo
