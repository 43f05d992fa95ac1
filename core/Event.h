#pragma once
// What a panel, block or control tells its owner: one handler, set by the owner when it
// wires its parts together, called with typed arguments. An event nobody handles does
// nothing.

#include <functional>
#include <utility>

namespace zelmo {

template <typename... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void connect(std::function<void(Args...)> handler) { handler_ = std::move(handler); }
  void operator()(Args... args) const {
    if (handler_) handler_(args...);
  }

 private:
  std::function<void(Args...)> handler_;
};

}  // namespace zelmo
