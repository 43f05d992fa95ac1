#pragma once
// Points and wires. An Input is an action invoked with a value; an Output is an event
// wired to one input (or passed on through a block boundary); a DataIn pulls a value from
// the DataOut wired to it, and answers Break when none is wired.

#include <functional>
#include <utility>

#include "components/core/EventDelivery.h"
#include "components/core/Value.h"

namespace zelmo {

class Input {
 public:
  using Action = std::function<void(Value&)>;
  explicit Input(Action action) : action_(std::move(action)) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void operator()(Value& value) const { action_(value); }
  void operator()(Value&& value) const { action_(value); }
  void operator()() const {
    Value empty;
    action_(empty);
  }

 private:
  Action action_;
};

class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void fire(Value value) const {
    if (target_ && EventDelivery::isOn()) target_(value);
  }
  void fire() const { fire(Value()); }

  void wireTo(const Input& input) {
    target_ = [&input](Value& v) { input(v); };
  }
  // A block passes an inner component's event on through its own output.
  void wireTo(const Output& outer) {
    target_ = [&outer](Value& v) { outer.fire(std::move(v)); };
  }

 private:
  std::function<void(Value&)> target_;
};

class DataOut {
 public:
  using Answer = std::function<Value()>;
  explicit DataOut(Answer answer) : answer_(std::move(answer)) {}
  DataOut(const DataOut&) = delete;
  DataOut& operator=(const DataOut&) = delete;

  Value operator()() const { return answer_(); }

 private:
  Answer answer_;
};

class DataIn {
 public:
  DataIn() = default;
  DataIn(const DataIn&) = delete;
  DataIn& operator=(const DataIn&) = delete;

  Value pull() const { return source_ ? source_() : Value::breakValue(); }
  bool isWired() const { return static_cast<bool>(source_); }

  void wireTo(const DataOut& out) {
    source_ = [&out] { return out(); };
  }
  // A block's inner data point pulls through the block's own data point.
  void wireTo(const DataIn& outer) {
    source_ = [&outer] { return outer.pull(); };
  }

 private:
  std::function<Value()> source_;
};

// The wiring verbs, so that a constructor reads like a wiring table.
inline void connect(Output& from, const Input& to) {
  from.wireTo(to);
}
inline void connect(Output& inner, const Output& outer) {
  inner.wireTo(outer);
}
inline void connect(DataIn& reader, const DataOut& answer) {
  reader.wireTo(answer);
}
inline void connect(DataIn& inner, const DataIn& outer) {
  inner.wireTo(outer);
}

// Reads one operand of a run: the wired data point unless it answers Break, else the
// component's own setting when that is given (or the run's value is NULL), else the
// head of the run's value, which is consumed so that the next operand gets the next one.
Value readOperand(const DataIn& point, const Value& setting, Value& run);

}  // namespace zelmo
