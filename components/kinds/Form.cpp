/*
 * Sets up the main window from its look and frames its life with events: start() turns delivery
 * on, fires Created and then shows the window, while the close handler leads to close().
 */
#include "components/kinds/Form.h"

namespace zelmo::kinds {

Form::Form(platform::Windows& windows, int left, int top, const Look& look)
    : Form(windows.createMainWindow(), left, top, look) {}

Form::Form(std::unique_ptr<platform::MainWindow> window, int left, int top, const Look& look)
    : ControlPoints(*window), window_(std::move(window)) {
  window_->setFont(look.font);
  window_->setBackground(look.background);
  window_->setText(look.caption);
  window_->setProgramIcon();
  window_->setPosition(left, top);
  window_->setOuterSize(look.bounds.width, look.bounds.height);
  window_->onClose([&] { close(); });
}

void Form::start() {
  EventDelivery::switchOn();
  Created.fire();
  window_->show();
}

// Closing must fire before the switch-off, while events are still delivered.
void Form::close() {
  Closing.fire();
  EventDelivery::switchOff();
}

}  // namespace zelmo::kinds
