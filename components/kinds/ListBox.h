#pragma once
// A list box: Add appends an item, Select selects by index (outside the list clears the
// selection) and fires nothing; a change the user makes fires Chosen with the index.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo {

class THIListBox : public ControlPoints {
 public:
  // inputs
  Input Add{[this](TData& v) { list_->addItem(v.toText()); }};
  Input Select{[this](TData& v) { list_->select(v.toInteger()); }};
  // outputs
  Output Chosen;
  // data points
  DataOut Count{[this] { return TData(list_->count()); }};

  THIListBox(platform::Windows& windows, platform::Container& parent, const Look& look)
      : THIListBox(windows.createListBox(parent), look) {}

 private:
  THIListBox(std::unique_ptr<platform::ListBox> list, const Look& look)
      : ControlPoints(*list), list_(std::move(list)) {
    applyLook(*list_, look);
    list_->onUserChoice([this](int index) { Chosen.fire(TData(index)); });
  }

  std::unique_ptr<platform::ListBox> list_;
};

}  // namespace zelmo
