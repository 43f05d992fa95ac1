#pragma once
// What every control does the same way on a Qt widget: place, colours, font, stacking.
// A control owns its widget; the QPointer notices when a parent destroyed it first.

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "platform/Controls.h"

namespace zelmo::qt {

// The palette role that a control's background colour paints.
enum class Surface {
  Window,  // plain widgets: labels, boxes, the window itself
  Button,  // push buttons and flat buttons
  Base,    // fields: the edit, the list box, the pickers
};

// Lets the factory find the Qt widget behind any of its controls.
class WidgetHost {
 public:
  virtual QWidget* widget() const = 0;

 protected:
  ~WidgetHost() = default;
};

// The widget of a container made by that backend; null for any other container.
QWidget* widgetOf(platform::Container& container);

QColor toQColor(platform::Color color);
platform::Color fromQColor(const QColor& color);

void applyBounds(QWidget& widget, const platform::Rect& bounds);
void applyBackground(QWidget& widget, Surface surface, platform::Color color);
// The face (or its stand-in), pixel size from the character height rule, and weight.
QFont toQFont(const platform::Font& font, int dotsPerInch);
// That font and its text colour.
void applyFont(QWidget& widget, const platform::Font& font);
void raiseAndShow(QWidget& widget);
// The tooltip, and the accessible description that a screen reader reads with the name.
void applyToolTip(QWidget& widget, const std::string& text);
// The accessible name and description; the tooltip, when there is one, follows the
// description.
void applyAccessibleText(QWidget& widget, const std::string& name, const std::string& description);
// A sentence on what the control's keys do now, read after its description.
void setDescribedState(QWidget& widget, const QString& state);
// A new child shows with its parent; a control without a parent stays hidden.
void showAsChild(QWidget& widget);

template <class Interface, class Widget>
class WidgetControl : public Interface, public WidgetHost {
 public:
  WidgetControl(Widget* widget, Surface surface) : widget_(widget), surface_(surface) {}
  ~WidgetControl() override { delete widget_.data(); }
  WidgetControl(const WidgetControl&) = delete;
  WidgetControl& operator=(const WidgetControl&) = delete;

  QWidget* widget() const override { return widget_.data(); }

  void setBounds(const platform::Rect& bounds) override {
    if (widget_) applyBounds(*widget_, bounds);
  }
  void setBackground(platform::Color color) override {
    if (widget_) applyBackground(*widget_, surface_, color);
  }
  void setFont(const platform::Font& font) override {
    if (widget_) applyFont(*widget_, font);
  }
  // Controls without a caption ignore it.
  void setText(const std::string&) override {}
  void raiseToTop() override {
    if (widget_) raiseAndShow(*widget_);
  }
  void setToolTip(const std::string& text) override {
    if (widget_) applyToolTip(*widget_, text);
  }
  void setAccessibleText(const std::string& name, const std::string& description) override {
    if (widget_) applyAccessibleText(*widget_, name, description);
  }

 protected:
  Widget* qtWidget() const { return widget_.data(); }

 private:
  QPointer<Widget> widget_;
  Surface surface_;
};

}  // namespace zelmo::qt
