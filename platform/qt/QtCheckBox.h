#pragma once
// The platform's standard check box; only the user's changes are reported, made with the
// mouse, the keyboard or a screen reader's action.

#include <QCheckBox>
#include <functional>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class QtCheckBox final : public WidgetControl<platform::CheckBox, QCheckBox> {
 public:
  explicit QtCheckBox(QWidget* parent);
  void setText(const std::string& caption) override;
  void onChange(std::function<void(int state)> handler) override { onChange_ = std::move(handler); }
  bool isChecked() const override;
  void setChecked(bool checked) override;

 private:
  std::function<void(int)> onChange_;
  bool changingByProgram_ = false;
};

}  // namespace zelmo::qt
