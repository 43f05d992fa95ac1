/*
 * Supplies the day forms as one, few, many; zero gives empty text.
 */
#include "alarm/DayWords.h"

namespace zelmo {

DayWords::DayWords() : QuantityWords({"день", "дня", "дней"}, Zero::Skipped) {}

}  // namespace zelmo
