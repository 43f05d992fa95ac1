#pragma once
// A window library for tests: every control is a record of what the program set on it, in
// creation order, and the test acts as the user through it (clicks, ticks, choices).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Windows.h"

namespace zelmo::testing {

enum class ControlType {
  MainWindow,
  GroupBox,
  PushButton,
  FlatButton,
  CheckBox,
  Label,
  Edit,
  ListBox,
  DatePicker,
  TimePicker,
  Painted,
  Indicator
};

// What a test can see of one control and do with it.
struct TestControl {
  ControlType kind = ControlType::MainWindow;
  TestControl* parent = nullptr;
  platform::Rect bounds;
  platform::Color background;
  platform::Font font;
  std::string text;
  std::string toolTip;
  std::string accessibleName;  // what a screen reader says of the control, with
  std::string accessibleDescription;
  int stackOrder = 0;  // higher is above its siblings
  // per kind
  platform::LabelStyle labelStyle;
  platform::EditStyle editStyle;
  platform::Color frame;
  bool checked = false;
  std::vector<std::string> items;
  int selected = -1;
  LocalTime value;  // pickers
  int repaints = 0;
  // main window
  int left = 0, top = 0, outerWidth = 0, outerHeight = 0;
  bool shown = false;
  bool hasProgramIcon = false;
  bool wantsAttention = false;
  std::vector<bool> topmostCalls;          // each on-top wish, in order
  std::vector<std::string> announcements;  // told to assistive technology, in order
  bool destroyed = false;
  // The order in which controls were destroyed, counting from 1.
  int destroyedAs = 0;

  std::function<void()> clickHandler;
  std::function<void(int)> changeHandler;
  std::function<void(int)> choiceHandler;
  std::function<void(platform::Canvas&)> painter;
  std::function<void()> closeHandler;
  std::function<void(const std::string&)> stackingNoteHandler;

  // The user's actions.
  void click() const;
  void toggle();           // a check box changed by the user
  void choose(int index);  // a list item selected by the user
  void close() const;      // a close request for the main window
};

struct ShownBox {
  bool ownedByMainWindow;
  std::string text;
  std::string title;
};

class TestWindows : public platform::Windows {
 public:
  TestWindows();
  ~TestWindows() override;

  std::unique_ptr<platform::MainWindow> createMainWindow() override;
  std::unique_ptr<platform::Container> createGroupBox(platform::Container& parent) override;
  std::unique_ptr<platform::Button> createPushButton(platform::Container& parent) override;
  std::unique_ptr<platform::Button> createFlatButton(platform::Container& parent,
                                                     platform::Color frame) override;
  std::unique_ptr<platform::CheckBox> createCheckBox(platform::Container& parent) override;
  std::unique_ptr<platform::Control> createLabel(platform::Container& parent,
                                                 const platform::LabelStyle& style) override;
  std::unique_ptr<platform::Control> createEdit(platform::Container& parent,
                                                const platform::EditStyle& style) override;
  std::unique_ptr<platform::ListBox> createListBox(platform::Container& parent) override;
  std::unique_ptr<platform::Picker> createPicker(platform::Container& parent,
                                                 platform::PickerField kind) override;
  std::unique_ptr<platform::Painted> createPainted(platform::Container& parent) override;
  std::unique_ptr<platform::Control> createIndicator(platform::Container& parent) override;
  platform::Color systemColor(platform::SystemColor role) const override;
  void messageBox(platform::MainWindow* owner, const std::string& text,
                  const std::string& title) override;
  void run() override;

  // Controls in creation order; the records outlive the controls (see destroyed).
  const std::vector<TestControl*>& controls() const { return controls_; }
  // The first control of a kind with that text; null when there is none.
  TestControl* find(ControlType kind, const std::string& text) const;
  // The n-th control of a kind, counting from 0 in creation order.
  TestControl* nth(ControlType kind, int n) const;
  TestControl* mainWindow() const { return nth(ControlType::MainWindow, 0); }

  const std::vector<ShownBox>& boxes() const { return boxes_; }
  // Runs while a message box is open, as the window's timers would.
  std::function<void()> whileBoxOpen;
  // The value new pickers start with (the local date and time of their creation).
  LocalTime pickerStart;

  static constexpr platform::Color kButtonFace = platform::rgb(240, 240, 240);
  static constexpr platform::Color kActiveCaption = platform::rgb(0, 0, 128);

 private:
  template <class Base>
  class Recorded;
  class MainWindowRecord;
  class ListRecord;
  class PickerRecord;
  class PaintedRecord;
  class CheckRecord;
  class ButtonRecord;

  TestControl& add(ControlType kind, platform::Container* parent);
  void destroyed(TestControl& control);

  std::vector<TestControl*> controls_;
  int destroyedCount_ = 0;
  std::vector<ShownBox> boxes_;
  int nextStack_ = 0;
};

}  // namespace zelmo::testing
