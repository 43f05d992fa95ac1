#pragma once
// The threads that open a session bus run in the toolkit's bus manager, which the static
// destruction after the end of main takes away. Each counts itself in while it runs; the end
// of the program waits a bound for the last of them, so that none meets the manager gone.

namespace zelmo::qt {

class BusThread {
 public:
  BusThread();
  ~BusThread();
  BusThread(const BusThread&) = delete;
  BusThread& operator=(const BusThread&) = delete;

  // True once no bus thread runs, waiting up to ms for the last one.
  static bool noneWithin(int ms);
};

}  // namespace zelmo::qt
