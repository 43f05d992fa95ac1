#pragma once
// Static text on an opaque background; either sized to its text or of a fixed size.

#include <QLabel>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class QtLabel final : public WidgetControl<platform::Control, QLabel> {
 public:
  QtLabel(QWidget* parent, const platform::LabelStyle& style);

  // A label that sizes itself keeps only the position of its bounds.
  void setBounds(const platform::Rect& bounds) override;
  void setFont(const platform::Font& font) override;
  void setText(const std::string& text) override;

 private:
  void fitToText();

  bool autoSize_;
};

}  // namespace zelmo::qt
