#pragma once
// The melody panel "Выбор мелодии будильника": the list of melody names in which the user
// chooses the alarm melody. Only the user's choice fires Chosen; a selection made by the
// program fires nothing.

#include "components/core/Points.h"
#include "components/kinds/THIGroupBox.h"
#include "components/kinds/THIListBox.h"
#include "components/platform/Windows.h"

namespace zelmo {

class TClassChildGroupBox_E71028 {
 public:
  // inputs
  Input AddName{[this](TData& v) { names.Add(v); }};
  Input SelectIndex{[this](TData& v) { names.Select(v); }};
  // outputs
  Output Chosen;
  // data points
  DataOut Count{[this] { return names.Count(); }};

  TClassChildGroupBox_E71028(platform::Windows& windows, platform::Container& parent);

 private:
  THIGroupBox frame;
  THIListBox names;
};

}  // namespace zelmo
