/*
 * Gives the program controls that draw nothing: what it sets on one goes into a heap-allocated
 * TestControl, and so do the handlers it registers. A create method first adds the record, which
 * fixes creation order, stacking and parent, and then wraps it in a control object owned by the
 * caller. The test reads the record and acts through click, toggle, choose or close, which run the
 * stored handler before they return. Records belong to TestWindows and stay readable after their
 * control is gone, but TestWindows must outlive the controls, because their destructors write to
 * it.
 */
#include "platform/test/TestWindows.h"

#include <algorithm>

namespace zelmo::testing {

void TestControl::click() const {
  if (clickHandler) clickHandler();
}
// The mark flips before the handler runs, so a handler that asks isChecked() sees the new state.
// From an unchecked box the handler gets 1, and from the next toggle 0. setChecked() changes the
// same field but calls no handler.
void TestControl::toggle() {
  checked = !checked;
  if (changeHandler) changeHandler(checked ? 1 : 0);
}
// Choosing the item already selected is silent: with selected at 2, choose(2) calls nothing, while
// choose(0) stores 0 first and then passes 0 to the handler.
void TestControl::choose(int index) {
  if (index == selected) return;
  selected = index;
  if (choiceHandler) choiceHandler(index);
}
// Only passes the request on: shown and destroyed stay as they are unless the handler acts.
void TestControl::close() const {
  if (closeHandler) closeHandler();
}

// Lets a parent container be found as its record. Named, not anonymous: the recording
// template of the header derives from it.
class HasRecord {
 public:
  virtual ~HasRecord() = default;
  virtual TestControl& record() = 0;
};

// Every control writes what the program sets on it into its record.
template <class Base>
class TestWindows::Recorded : public Base, public HasRecord {
 public:
  Recorded(TestWindows& owner, TestControl& record) : owner_(owner), record_(record) {}
  // Marks the record instead of deleting it, so a pointer held by a test stays valid until
  // TestWindows goes.
  ~Recorded() override { owner_.destroyed(record_); }

  void setBounds(const platform::Rect& bounds) override { record_.bounds = bounds; }
  void setBackground(platform::Color color) override { record_.background = color; }
  void setFont(const platform::Font& font) override { record_.font = font; }
  void setText(const std::string& text) override { record_.text = text; }
  // Takes the next number from the counter that add() also uses, so the control lands above
  // everything created or raised so far: with controls at 1, 2 and 3, raising the first makes it
  // 4.
  void raiseToTop() override { record_.stackOrder = ++owner_.nextStack_; }
  void setToolTip(const std::string& text) override { record_.toolTip = text; }
  void setAccessibleText(const std::string& name, const std::string& description) override {
    record_.accessibleName = name;
    record_.accessibleDescription = description;
  }

  TestControl& record() override { return record_; }

 protected:
  TestWindows& owner_;
  TestControl& record_;
};

class TestWindows::MainWindowRecord : public Recorded<platform::MainWindow> {
 public:
  using Recorded::Recorded;
  void setPosition(int left, int top) override {
    record_.left = left;
    record_.top = top;
  }
  void setOuterSize(int width, int height) override {
    record_.outerWidth = width;
    record_.outerHeight = height;
  }
  int outerWidth() const override { return record_.outerWidth; }
  int outerHeight() const override { return record_.outerHeight; }
  void setProgramIcon() override { record_.hasProgramIcon = true; }
  void show() override { record_.shown = true; }
  void onClose(std::function<void()> handler) override {
    record_.closeHandler = std::move(handler);
  }
  // Repeated wishes are kept too, so a test can count the calls as well as read the last one.
  void setTopmost(bool topmost) override { record_.topmostCalls.push_back(topmost); }
  void onStackingNote(std::function<void(const std::string&)> handler) override {
    record_.stackingNoteHandler = std::move(handler);
  }
  void requestAttention(bool wanted) override { record_.wantsAttention = wanted; }
  void announce(const std::string& text) override { record_.announcements.push_back(text); }
};

class TestWindows::ButtonRecord : public Recorded<platform::Button> {
 public:
  using Recorded::Recorded;
  void onClick(std::function<void()> handler) override {
    record_.clickHandler = std::move(handler);
  }
};

class TestWindows::CheckRecord : public Recorded<platform::CheckBox> {
 public:
  using Recorded::Recorded;
  void onChange(std::function<void(int)> handler) override {
    record_.changeHandler = std::move(handler);
  }
  bool isChecked() const override { return record_.checked; }
  void setChecked(bool checked) override { record_.checked = checked; }
};

class TestWindows::ListRecord : public Recorded<platform::ListBox> {
 public:
  using Recorded::Recorded;
  void addItem(const std::string& text) override { record_.items.push_back(text); }
  // An index outside the list clears the selection: with 3 items, 3 gives -1. The choice handler
  // is not called, since only choose() acts as the user.
  void select(int index) override { record_.selected = index >= 0 && index < count() ? index : -1; }
  int selected() const override { return record_.selected; }
  int count() const override { return static_cast<int>(record_.items.size()); }
  std::string itemText(int index) const override {
    return index >= 0 && index < count() ? record_.items[size_t(index)] : std::string();
  }
  void onUserChoice(std::function<void(int)> handler) override {
    record_.choiceHandler = std::move(handler);
  }
};

class TestWindows::PickerRecord : public Recorded<platform::Picker> {
 public:
  using Recorded::Recorded;
  LocalTime value() const override { return record_.value; }
};

class TestWindows::PaintedRecord : public Recorded<platform::Painted> {
 public:
  using Recorded::Recorded;
  void onPaint(std::function<void(platform::Canvas&)> painter) override {
    record_.painter = std::move(painter);
  }
  // Counts the request without painting; a test that wants the picture calls the stored painter
  // itself.
  void repaint() override { ++record_.repaints; }
};

TestWindows::TestWindows() = default;
// A control still alive after this would write into a deleted record from its destructor.
TestWindows::~TestWindows() {
  for (TestControl* c : controls_) delete c;
}

TestControl& TestWindows::add(ControlType kind, platform::Container* parent) {
  // Allocated one by one, so references and parent pointers stay good while controls_ grows.
  auto* record = new TestControl();
  record->kind = kind;
  // A cast across to HasRecord, which works because Recorded derives from both it and the
  // container. A null parent, as the main window passes, leaves the record without one.
  if (auto* holder = dynamic_cast<HasRecord*>(parent)) record->parent = &holder->record();
  record->stackOrder = ++nextStack_;
  controls_.push_back(record);
  return *record;
}

void TestWindows::destroyed(TestControl& control) {
  control.destroyed = true;
  // Counts up from 1, so a child destroyed before its parent has the lower number; 0 means the
  // control is still alive.
  control.destroyedAs = ++destroyedCount_;
}

std::unique_ptr<platform::MainWindow> TestWindows::createMainWindow() {
  return std::make_unique<MainWindowRecord>(*this, add(ControlType::MainWindow, nullptr));
}
std::unique_ptr<platform::Container> TestWindows::createGroupBox(platform::Container& parent) {
  return std::make_unique<Recorded<platform::Container>>(*this,
                                                         add(ControlType::GroupBox, &parent));
}
std::unique_ptr<platform::Button> TestWindows::createPushButton(platform::Container& parent) {
  return std::make_unique<ButtonRecord>(*this, add(ControlType::PushButton, &parent));
}
std::unique_ptr<platform::Button> TestWindows::createFlatButton(platform::Container& parent,
                                                                platform::Color frame) {
  TestControl& record = add(ControlType::FlatButton, &parent);
  record.frame = frame;
  return std::make_unique<ButtonRecord>(*this, record);
}
std::unique_ptr<platform::CheckBox> TestWindows::createCheckBox(platform::Container& parent) {
  return std::make_unique<CheckRecord>(*this, add(ControlType::CheckBox, &parent));
}
std::unique_ptr<platform::Control> TestWindows::createLabel(platform::Container& parent,
                                                            const platform::LabelStyle& style) {
  TestControl& record = add(ControlType::Label, &parent);
  record.labelStyle = style;
  return std::make_unique<Recorded<platform::Control>>(*this, record);
}
std::unique_ptr<platform::Control> TestWindows::createEdit(platform::Container& parent,
                                                           const platform::EditStyle& style) {
  TestControl& record = add(ControlType::Edit, &parent);
  record.editStyle = style;
  return std::make_unique<Recorded<platform::Control>>(*this, record);
}
std::unique_ptr<platform::ListBox> TestWindows::createListBox(platform::Container& parent) {
  return std::make_unique<ListRecord>(*this, add(ControlType::ListBox, &parent));
}
std::unique_ptr<platform::Picker> TestWindows::createPicker(platform::Container& parent,
                                                            platform::PickerField kind) {
  TestControl& record =
      add(kind == platform::PickerField::Date ? ControlType::DatePicker : ControlType::TimePicker,
          &parent);
  // Copied at creation, so a later change of pickerStart leaves existing pickers alone.
  record.value = pickerStart;
  return std::make_unique<PickerRecord>(*this, record);
}
std::unique_ptr<platform::Painted> TestWindows::createPainted(platform::Container& parent) {
  return std::make_unique<PaintedRecord>(*this, add(ControlType::Painted, &parent));
}
std::unique_ptr<platform::Control> TestWindows::createIndicator(platform::Container& parent) {
  return std::make_unique<Recorded<platform::Control>>(*this, add(ControlType::Indicator, &parent));
}

platform::Color TestWindows::systemColor(platform::SystemColor role) const {
  return role == platform::SystemColor::ButtonFace ? kButtonFace : kActiveCaption;
}

void TestWindows::messageBox(platform::MainWindow* owner, const std::string& text,
                             const std::string& title) {
  // Listed before the hook runs, so the hook finds this box in boxes(), and a box opened from
  // inside the hook comes after it. The call returns when the hook does, or at once when none is
  // set.
  boxes_.push_back({owner != nullptr, text, title});
  if (whileBoxOpen) whileBoxOpen();
}

// Returns at once: there is no message loop, and the test triggers the handlers instead.
void TestWindows::run() {}

// Compares with the text as it is now, so a renamed control is found only by its new text.
// Destroyed controls still count, and the earliest created match wins.
TestControl* TestWindows::find(ControlType kind, const std::string& text) const {
  for (TestControl* c : controls_)
    if (c->kind == kind && c->text == text) return c;
  return nullptr;
}

// The count drops only on controls of the right kind. For n = 1 over a label, a button and a
// label, the first label takes n to 0, the button leaves it, and the second label is returned.
TestControl* TestWindows::nth(ControlType kind, int n) const {
  for (TestControl* c : controls_)
    if (c->kind == kind && n-- == 0) return c;
  return nullptr;
}

}  // namespace zelmo::testing
