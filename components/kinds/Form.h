#pragma once
// The main window as a component: Created fires once at start-up, Closing when the window
// closes (after which event delivery is off for good); SetWidth and SetHeight take the
// outer size in pixels, keeping the left and top edges; Handle answers the native handle.

#include <memory>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class Form : public ControlPoints {
 public:
  // inputs
  Input SetWidth{[&](Value& v) { window_->setOuterSize(v.toInteger(), window_->outerHeight()); }};
  Input SetHeight{[&](Value& v) { window_->setOuterSize(window_->outerWidth(), v.toInteger()); }};
  // outputs
  Output Created;
  Output Closing;
  // data points
  DataOut Handle{[&] { return Value(static_cast<int32_t>(window_->handle())); }};

  // The window is created hidden at its position and outer size.
  Form(platform::Windows& windows, int left, int top, const Look& look);

  // The start step: Created, and when all it started has finished, visible.
  void start();

  platform::MainWindow& window() { return *window_; }

 private:
  Form(std::unique_ptr<platform::MainWindow> window, int left, int top, const Look& look);
  void close();

  std::unique_ptr<platform::MainWindow> window_;
};

}  // namespace zelmo::kinds
