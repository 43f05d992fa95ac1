/*
 * Supplies the minute forms, so 22 takes "минуты" and 12 "минут".
 */
#include "alarm/MinuteWords.h"

namespace zelmo {

MinuteWords::MinuteWords() : QuantityWords({"минута", "минуты", "минут"}, Zero::Skipped) {}

}  // namespace zelmo
