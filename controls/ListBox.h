#pragma once
// A list box. The user's change of selection is told through chosen with the index; items
// added and selections made by the program call no handler.

#include <string>

#include "controls/Control.h"
#include "core/Event.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class ListBox : public Control<platform::ListBox> {
 public:
  ListBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : Control(windows.createListBox(parent), look) {
    native().onUserChoice([&](int index) { chosen(index); });
  }

  Event<int> chosen;

  void add(const std::string& item) { native().addItem(item); }
  // An index outside the list clears the selection.
  void select(int index) { native().select(index); }
  int count() const { return native().count(); }
  // The text of the selected item; empty when none is selected.
  std::string selectedText() const { return native().itemText(native().selected()); }
};

}  // namespace zelmo::controls
