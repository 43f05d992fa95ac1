#pragma once
// Settings variable: names one process-wide cell (created empty when missing). Store puts a
// copy of the incoming value into the cell, without its chain; Value answers a copy of it.

#include <string_view>

#include "components/core/Points.h"
#include "components/kinds/GlobalVars.h"

namespace zelmo {

class THIGlobalVar {
 public:
  // inputs
  Input Store{[this](TData& v) { cell_ = v.head(); }};
  // data points
  DataOut Value{[this] { return cell_; }};

  explicit THIGlobalVar(std::string_view name) : cell_(GlobalVars::cell(name)) {}

 private:
  TData& cell_;
};

}  // namespace zelmo
