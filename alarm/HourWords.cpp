/*
 * Supplies the hour forms, so 21 takes "час" and 11 "часов".
 */
#include "alarm/HourWords.h"

namespace zelmo {

HourWords::HourWords() : QuantityWords({"час", "часа", "часов"}, Zero::Skipped) {}

}  // namespace zelmo
