#pragma once
// Routes a value to one of n channels by an index read from its data point; an index
// outside 0..n-1 routes nowhere.

#include <vector>

#include "components/core/Points.h"

namespace zelmo::kinds {

class IndexToChannel {
 public:
  // inputs
  Input Route{[&](Value& v) { route(v); }};
  // outputs
  std::vector<Output> Channel;
  // data points
  DataIn Index;

  explicit IndexToChannel(int channels) : Channel(static_cast<size_t>(channels)) {}

 private:
  void route(const Value& value) {
    int index = Index.pull().toInteger();
    if (index >= 0 && static_cast<size_t>(index) < Channel.size())
      Channel[static_cast<size_t>(index)].fire(value);
  }
};

}  // namespace zelmo::kinds
