/*
 * Holds one click handler, run by the connection made in the constructor; a later onClick replaces
 * it, and an empty one makes clicks do nothing.
 */
#pragma once
// The platform's standard push button.

#include <QPushButton>
#include <functional>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class QtPushButton final : public WidgetControl<platform::Button, QPushButton> {
 public:
  explicit QtPushButton(QWidget* parent);
  void setText(const std::string& caption) override;
  void onClick(std::function<void()> handler) override { onClick_ = std::move(handler); }

 private:
  std::function<void()> onClick_;
};

}  // namespace zelmo::qt
