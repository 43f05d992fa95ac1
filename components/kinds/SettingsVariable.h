#pragma once
// Settings variable: names one process-wide cell (created empty when missing). Store puts a
// copy of the incoming value into the cell, without its chain; Value answers a copy of it.

#include <string_view>

#include "components/core/Points.h"
#include "components/kinds/GlobalVars.h"

namespace zelmo::kinds {

class SettingsVariable {
 public:
  // inputs
  Input Store{[&](zelmo::Value& v) { cell_ = v.head(); }};
  // data points
  DataOut Value{[&] { return cell_; }};

  explicit SettingsVariable(std::string_view name) : cell_(GlobalVars::cell(name)) {}

 private:
  zelmo::Value& cell_;
};

}  // namespace zelmo::kinds
