#pragma once
// The window library as the program sees it: a narrow set of controls, each created by the
// Windows factory inside a parent container. Texts are Windows-1251; a backend converts
// them where its display needs another encoding.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/LocalTime.h"
#include "platform/Color.h"
#include "platform/Font.h"

namespace zelmo::platform {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

class Control {
 public:
  virtual ~Control() = default;
  // Position relative to the parent's client area.
  virtual void setBounds(const Rect& bounds) = 0;
  virtual void setBackground(Color color) = 0;
  virtual void setFont(const Font& font) = 0;
  // Caption or content, whichever the control has; ignored by a control without text.
  virtual void setText(const std::string& text) = 0;
  // To the top of its siblings' stack, and shown.
  virtual void raiseToTop() = 0;
  // A note shown while the pointer rests on the control, and read out by screen readers as
  // its description; an empty text removes it.
  virtual void setToolTip(const std::string& text) = 0;
  // What a screen reader says of the control: its name, which says what it does now (empty:
  // its caption), and a description read after it. Nothing on the screen changes.
  virtual void setAccessibleText(const std::string& name, const std::string& description) = 0;
};

// A control that holds other controls: the main window and group boxes.
class Container : public Control {};

class Button : public Control {
 public:
  // Fired by a click of the user, never by the program.
  virtual void onClick(std::function<void()> handler) = 0;
};

class CheckBox : public Control {
 public:
  // Fired when the user changes the state: 1 ticked, 0 cleared.
  virtual void onChange(std::function<void(int state)> handler) = 0;
  virtual bool isChecked() const = 0;
  // Sets the state without firing the change event.
  virtual void setChecked(bool checked) = 0;
};

enum class Align { Left, Center };

struct LabelStyle {
  bool autoSize = true;  // sizes itself to its text
  Align align = Align::Left;
};

struct EditStyle {
  bool readOnly = false;
  Align align = Align::Left;
  bool sunkenBorder = true;
};

class ListBox : public Control {
 public:
  virtual void addItem(const std::string& text) = 0;
  // An index outside the list clears the selection. No handler is called.
  virtual void select(int index) = 0;
  virtual int selected() const = 0;  // -1 when none is selected
  virtual int count() const = 0;
  // The item's text; empty outside the list.
  virtual std::string itemText(int index) const = 0;
  // Fired only by a change of selection that the user makes with mouse or keyboard.
  virtual void onUserChoice(std::function<void(int index)> handler) = 0;
};

enum class PickerField { Date, Time };

class Picker : public Control {
 public:
  // The full local date and time the picker holds.
  virtual LocalTime value() const = 0;
};

// What an owner-drawn control is painted with.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void fillRect(const Rect& r, Color color) = 0;
  virtual void fillPolygon(const std::vector<Point>& corners, Color color) = 0;
};

class Painted : public Control {
 public:
  // Called whenever the control needs painting: after repaint() and after a resize.
  virtual void onPaint(std::function<void(Canvas&)> painter) = 0;
  virtual void repaint() = 0;
};

class MainWindow : public Container {
 public:
  // Outer geometry, frame and caption included. The left and top edges stay where they
  // are when only the size changes.
  virtual void setPosition(int left, int top) = 0;
  virtual void setOuterSize(int width, int height) = 0;
  virtual int outerWidth() const = 0;
  virtual int outerHeight() const = 0;
  // The program icon drawn into the program ("ICON0").
  virtual void setProgramIcon() = 0;
  virtual void show() = 0;
  // Called once when the window closes; closing is never refused.
  virtual void onClose(std::function<void()> handler) = 0;
  // Above all windows that are not themselves on top, or back to the normal order, without
  // moving or resizing the window. A window not yet shown takes the wish along when it shows.
  virtual void setTopmost(bool topmost) = 0;
  // Told at most once per run, when the desktop is found not to keep the window as
  // setTopmost last asked: the note for the user that says so (Windows-1251 text).
  virtual void onStackingNote(std::function<void(const std::string& note)> handler) = 0;
  // While the alarm rings the window asks the desktop for the user's attention (its
  // taskbar entry flashes or is marked as urgent) until it is told false.
  virtual void requestAttention(bool wanted) = 0;
  // Tells assistive technology the text at once, as screen readers announce an alert;
  // nothing shows on the screen.
  virtual void announce(const std::string& text) = 0;
};

}  // namespace zelmo::platform
