#pragma once
// The height toggle: "V" makes the window 183 pixels tall to show the bottom row, "^"
// collapses it to 93.

#include "options/SizeToggle.h"

namespace zelmo {

class HeightToggle : public SizeToggle {
 public:
  HeightToggle()
      : SizeToggle({183, "^", "Ниже", "Скрывает нижнюю часть окна."},
                   {93, "V", "Выше", "Показывает нижнюю часть окна."}) {}
};

}  // namespace zelmo
