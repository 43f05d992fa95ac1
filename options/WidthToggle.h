#pragma once
// The width toggle: ">" widens the window to 423 pixels to show the right-hand column, "<"
// collapses it to 195.

#include "options/SizeToggle.h"

namespace zelmo {

class WidthToggle : public SizeToggle {
 public:
  WidthToggle()
      : SizeToggle({423, "<", "Уже", "Скрывает правую часть окна."},
                   {195, ">", "Шире", "Показывает правую часть окна."}) {}
};

}  // namespace zelmo
