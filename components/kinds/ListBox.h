#pragma once
// A list box: Add appends an item, Select selects by index (outside the list clears the
// selection) and fires none; a change the user makes fires Chosen with the index.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class ListBox : public ControlPoints {
 public:
  // inputs
  Input Add{[&](Value& v) { list_->addItem(v.toText()); }};
  Input Select{[&](Value& v) { list_->select(v.toInteger()); }};
  // outputs
  Output Chosen;
  // data points
  DataOut Count{[&] { return Value(list_->count()); }};
  DataOut SelectedText{[&] { return Value(list_->itemText(list_->selected())); }};

  ListBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : ListBox(windows.createListBox(parent), look) {}

 private:
  ListBox(std::unique_ptr<platform::ListBox> list, const Look& look)
      : ControlPoints(*list), list_(std::move(list)) {
    applyLook(*list_, look);
    list_->onUserChoice([&](int index) { Chosen.fire(Value(index)); });
  }

  std::unique_ptr<platform::ListBox> list_;
};

}  // namespace zelmo::kinds
