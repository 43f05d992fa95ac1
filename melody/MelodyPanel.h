#pragma once
// The melody panel "Выбор мелодии будильника": the list of melody names_ in which the user
// chooses the alarm melody. Only the user's choice fires Chosen; a selection made by the
// program fires none.

#include "components/core/Points.h"
#include "components/kinds/GroupBox.h"
#include "components/kinds/ListBox.h"
#include "components/platform/Windows.h"

namespace zelmo {

class MelodyPanel {
 public:
  // inputs
  Input AddName{[&](Value& v) { names_.Add(v); }};
  Input SelectIndex{[&](Value& v) { names_.Select(v); }};
  // outputs
  Output Chosen;
  // data points
  DataOut Count{[&] { return names_.Count(); }};
  DataOut ChosenName{[&] { return names_.SelectedText(); }};

  MelodyPanel(platform::Windows& windows, platform::Container& parent);

 private:
  kinds::GroupBox frame_;
  kinds::ListBox names_;
};

}  // namespace zelmo
