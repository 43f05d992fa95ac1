#pragma once
// The melody panel "Выбор мелодии будильника": the list of melody names in which the user
// chooses the alarm melody. Only the user's choice is told through chosen; a selection
// made by the program calls no handler.

#include <string>

#include "controls/GroupBox.h"
#include "controls/ListBox.h"
#include "core/Event.h"

namespace zelmo {

class MelodyPanel {
 public:
  MelodyPanel(platform::Windows& windows, platform::Container& parent);

  Event<int>& chosen() { return names_.chosen; }

  // A new last name; the selection does not change.
  void addName(const std::string& name) { names_.add(name); }
  // An index outside the list clears the selection.
  void select(int index) { names_.select(index); }
  int count() const { return names_.count(); }
  // The name of the melody selected, empty when none is.
  std::string chosenName() const { return names_.selectedText(); }

 private:
  controls::GroupBox frame_;
  controls::ListBox names_;
};

}  // namespace zelmo
