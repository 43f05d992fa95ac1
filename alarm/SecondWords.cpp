/*
 * Supplies the second forms; zero is written, as "0 секунд".
 */
#include "alarm/SecondWords.h"

namespace zelmo {

SecondWords::SecondWords() : QuantityWords({"секунда", "секунды", "секунд"}, Zero::Written) {}

}  // namespace zelmo
