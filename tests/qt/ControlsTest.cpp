// Place, colours, fonts, captions and stacking of every kind of control.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "QtTestSupport.h"

namespace zelmo::qt::testing {
namespace {

using platform::Container;
using platform::Control;
using platform::Windows;

// One row of the table that drives EveryControl. The name labels the test case; create is a
// factory, not a finished control, because each test needs its own window to put the control in.
struct ControlType {
  const char* name;
  std::function<std::unique_ptr<Control>(Windows&, Container&)> create;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would print the raw bytes of the struct instead of the name.
void PrintTo(const ControlType& value, std::ostream* out) {
  *out << value.name;
}

// A new kind of control gets all the EveryControl tests by one more row here. The names become
// parts of test names, so they must be unique and hold only letters, digits and underscores.
const ControlType kKinds[] = {
    {"GroupBox", [](Windows& w, Container& p) { return w.createGroupBox(p); }},
    {"PushButton", [](Windows& w, Container& p) { return w.createPushButton(p); }},
    {"FlatButton", [](Windows& w, Container& p) { return w.createFlatButton(p, kGrey); }},
    {"CheckBox", [](Windows& w, Container& p) { return w.createCheckBox(p); }},
    {"FixedLabel",
     [](Windows& w, Container& p) {
       // False switches off fitting to the text; a label that sized itself would not keep the
       // rectangle that the bounds test gives it.
       return w.createLabel(p, {false, {}});
     }},
    {"Edit",
     [](Windows& w, Container& p) {
       return w.createEdit(p, {true, {}, true});
     }},
    {"ListBox", [](Windows& w, Container& p) { return w.createListBox(p); }},
    {"DatePicker",
     [](Windows& w, Container& p) { return w.createPicker(p, platform::PickerField::Date); }},
    {"TimePicker",
     [](Windows& w, Container& p) { return w.createPicker(p, platform::PickerField::Time); }},
    {"Painted", [](Windows& w, Container& p) { return w.createPainted(p); }},
    {"Indicator", [](Windows& w, Container& p) { return w.createIndicator(p); }},
};

// WindowFixture is already a test class, so only the parameter interface is added; deriving from
// TestWithParam would bring in a second test base.
class EveryControl : public WindowFixture, public ::testing::WithParamInterface<ControlType> {
 protected:
  // Makes the control of this case as a direct child of the main window. The caller must hold the
  // result for as long as it uses the widget behind it.
  std::unique_ptr<Control> create() { return GetParam().create(windows, *main); }
};

// A widget's geometry is relative to its parent, so the check of the parent is what gives the four
// numbers their meaning. The window is not shown here: bounds have to hold before that.
TEST_P(EveryControl, TakesItsBoundsInTheParentsClientArea) {
  auto control = create();
  control->setBounds({208, 60, 97, 21});
  QWidget* widget = widgetOf(*control);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parentWidget(), &mainWidget());
  EXPECT_EQ(widget->geometry(), QRect(208, 60, 97, 21));
}

// The control is made before the window is shown and never shown by itself. Qt reports a widget
// visible only when its parents are too, hence showMain before the check.
TEST_P(EveryControl, ShowsAlongsideItsParentUntilHidden) {
  auto control = create();
  showMain();
  EXPECT_TRUE(widgetOf(*control)->isVisible());
}

// 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67, so 11 pixels. The colour is looked up
// under three palette roles because Qt's widget classes don't all draw their text with the same
// one.
TEST_P(EveryControl, FontTakesTheCharacterHeightWeightAndColour) {
  auto control = create();
  control->setFont({"MS Sans Serif", 8, true, kYellow});
  QWidget* widget = widgetOf(*control);
  EXPECT_EQ(widget->font().pixelSize(), 11);
  EXPECT_TRUE(widget->font().bold());
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    EXPECT_EQ(fromQColor(widget->palette().color(role)), kYellow) << role;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, EveryControl, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The character height rule at the 96 dots per inch of the desktop.
TEST_F(WindowFixture, FontPixelSizeFollowsTheCharacterHeightRule) {
  // The pixel sizes below hold at this resolution only, so another one ends the test here instead
  // of failing every row.
  ASSERT_EQ(mainWidget().logicalDpiY(), 96);
  auto label = windows.createLabel(*main, {false, {}});
  // The rule rounds to the nearest pixel: 8 pt gives 10.67 and goes up to 11, 1 pt gives 1.33 and
  // goes down to 1, while 24 and 6 come out whole as 32 and 8. Truncating would break the first
  // pair, rounding up the last.
  for (auto [points, pixels] : {std::pair{8, 11}, {24, 32}, {6, 8}, {1, 1}}) {
    label->setFont({"MS Sans Serif", points, false, {}});
    EXPECT_EQ(widgetOf(*label)->font().pixelSize(), pixels) << points << " pt";
  }
}

// A text with the font it is shown in and the pixels it may take across.
struct Fit {
  const char8_t* text;
  int points;
  bool bold;
  int room;  // the control's width less what its frame or box takes
};

// The layout's sizes were made for the classic face; its stand-in must not overrun them.
TEST_F(WindowFixture, TheLongestTextsFitTheirControls) {
  // The subtractions keep the control's width apart from what its frame or box takes: 160 - 18
  // leaves 142 pixels for the caption. A changed width or caption in the layout needs its row
  // changed too.
  const Fit fits[] = {
      {u8" 07:08:09", 24, true, 155},
      {u8"Установить дату и время сигнала :", 8, false, 197 - 12},
      {u8"Автозагрузка будильника", 8, false, 160 - 18},
      {u8"Поверх всех окон", 8, false, 120 - 18},
      {u8"Выбор мелодии будильника", 8, false, 196 - 12},
      {u8"Вид цифр", 6, false, 75 - 18},
      {u8"0 дней 0 часов 0 минут", 8, true, 172 - 6},
  };
  // One label serves all rows, since only its font is used: the texts are measured, never set.
  auto label = windows.createLabel(*main, {true, platform::Align::Left});
  for (const Fit& fit : fits) {
    label->setFont({"MS Sans Serif", fit.points, fit.bold, {}});
    const QFontMetrics metrics(widgetOf(*label)->font());
    // The outcome depends on the fonts installed, so a failure names the family that was really
    // chosen. The cast is there because C++20 streams refuse char8_t text.
    EXPECT_LE(metrics.horizontalAdvance(utf8(fit.text)), fit.room)
        << QFontInfo(widgetOf(*label)->font()).family().toStdString() << ": "
        << reinterpret_cast<const char*>(fit.text);
  }
}

// Pairs a factory with the way to read the caption back, as each Qt class keeps it under a getter
// of its own.
struct Caption {
  const char* name;
  std::function<std::unique_ptr<Control>(Windows&, Container&)> create;
  std::function<QString(QWidget&)> shown;
};

void PrintTo(const Caption& value, std::ostream* out) {
  *out << value.name;
}

// The static casts are unchecked: each must name a class that the widget made in the same row
// really has. The flat button has two rows, one for its text and one for the name a screen reader
// gets, which must follow the text.
const Caption kCaptions[] = {
    {"PushButton", [](Windows& w, Container& p) { return w.createPushButton(p); },
     [](QWidget& w) { return static_cast<QPushButton&>(w).text(); }},
    {"FlatButton", [](Windows& w, Container& p) { return w.createFlatButton(p, kGrey); },
     [](QWidget& w) { return static_cast<QAbstractButton&>(w).text(); }},
    {"FlatButtonAccessibleName",
     [](Windows& w, Container& p) { return w.createFlatButton(p, kGrey); },
     [](QWidget& w) { return w.accessibleName(); }},
    {"CheckBox", [](Windows& w, Container& p) { return w.createCheckBox(p); },
     [](QWidget& w) { return static_cast<QCheckBox&>(w).text(); }},
    {"Label", [](Windows& w, Container& p) { return w.createLabel(p, {}); },
     [](QWidget& w) { return static_cast<QLabel&>(w).text(); }},
    {"Edit", [](Windows& w, Container& p) { return w.createEdit(p, {}); },
     [](QWidget& w) { return static_cast<QLineEdit&>(w).text(); }},
    {"GroupBox", [](Windows& w, Container& p) { return w.createGroupBox(p); },
     [](QWidget& w) { return static_cast<QGroupBox&>(w).title(); }},
};

class EveryCaption : public WindowFixture, public ::testing::WithParamInterface<Caption> {};

// The program's Windows-1251 texts reach the display as the same letters.
TEST_P(EveryCaption, ShowsWindows1251TextAsItsLetters) {
  auto control = GetParam().create(windows, *main);
  QWidget& widget = *widgetOf(*control);
  control->setText("СТАРТ");
  EXPECT_EQ(GetParam().shown(widget), utf8(u8"СТАРТ"));
  // Ё, ё and № lie outside the unbroken run of А to я in Windows-1251, so a conversion that merely
  // shifts the letters by a fixed offset would pass the first text and fail here.
  control->setText("Ёлка ёж №1");
  EXPECT_EQ(GetParam().shown(widget), utf8(u8"Ёлка ёж №1"));
  control->setText("");
  // Qt compares a null string equal to an empty one, so either will do; what matters is that the
  // former caption is gone.
  EXPECT_EQ(GetParam().shown(widget), QString());
}

INSTANTIATE_TEST_SUITE_P(Types, EveryCaption, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowFixture, MainWindowCaptionIsTheWindowTitle) {
  main->setText("zelmob V1.1 — будильник");
  EXPECT_EQ(mainWidget().windowTitle(), utf8(u8"zelmob V1.1 — будильник"));
}

// What shows of a background: an opaque fill of the control in its own colour.
TEST_F(WindowFixture, BackgroundsFillTheirControls) {
  auto label = windows.createLabel(*main, {false, {}});
  auto box = windows.createCheckBox(*main);
  auto indicator = windows.createIndicator(*main);
  auto group = windows.createGroupBox(*main);
  auto edit = windows.createEdit(*main, {true, platform::Align::Center, true});
  auto list = windows.createListBox(*main);
  // The list type is spelled out because the pointers are of different classes and no common type
  // would be deduced.
  for (Control* control : std::initializer_list<Control*>{label.get(), box.get(), indicator.get(),
                                                          group.get(), edit.get(), list.get()}) {
    // The point probed, (30, 20), lies well inside 60 by 30, below the group box's caption and
    // clear of borders.
    control->setBounds({0, 0, 60, 30});
    control->setBackground(kPaleGreen);
    const QImage image = rendered(*widgetOf(*control));
    EXPECT_EQ(pixel(image, 30, 20), kPaleGreen) << widgetOf(*control)->metaObject()->className();
  }
  main->setBackground(kLightBlue);
  // The controls cover only the top left 60 by 30 pixels, so this point shows the window itself.
  EXPECT_EQ(pixel(rendered(mainWidget()), 300, 170), kLightBlue);
}

TEST_F(WindowFixture, PushButtonFaceIsItsButtonColour) {
  auto button = windows.createPushButton(*main);
  button->setBackground(windows.systemColor(platform::SystemColor::ButtonFace));
  EXPECT_EQ(widgetOf(*button)->palette().color(QPalette::Button),
            QApplication::palette().color(QPalette::Button));
}

TEST_F(WindowFixture, FixedLabelKeepsItsSizeAndAlignment) {
  auto label = windows.createLabel(*main, {false, platform::Align::Center});
  label->setBounds({5, 12, 155, 35});
  label->setFont({"MS Sans Serif", 24, true, kYellow});
  label->setText(" 07:08:09");
  auto& widget = static_cast<QLabel&>(*widgetOf(*label));
  EXPECT_EQ(widget.geometry(), QRect(5, 12, 155, 35));
  // Masked rather than compared, because the alignment may carry a vertical flag as well.
  EXPECT_TRUE(widget.alignment() & Qt::AlignHCenter);
}

// The 24 by 24 size given first must yield to the text while the corner stays. The width may
// exceed the text's advance by 2 pixels at most, and a shorter text must shrink the label again.
TEST_F(WindowFixture, SelfSizingLabelFitsItsTextAndKeepsItsPlace) {
  auto label = windows.createLabel(*main, {true, platform::Align::Left});
  label->setBounds({528, 20, 24, 24});
  label->setFont({"MS Sans Serif", 8, true, {}});
  label->setText("Мелодий в базе - 12 шт.");
  QWidget& widget = *widgetOf(*label);
  const QFontMetrics metrics(widget.font());
  EXPECT_EQ(widget.pos(), QPoint(528, 20));
  const int advance = metrics.horizontalAdvance(utf8(u8"Мелодий в базе - 12 шт."));
  EXPECT_GE(widget.width(), advance);
  EXPECT_LE(widget.width(), advance + 2);
  EXPECT_EQ(widget.height(), metrics.height());
  const int wide = widget.width();
  label->setText("Label");
  EXPECT_LT(widget.width(), wide);
}

TEST_F(WindowFixture, ReadOnlyEditShowsItsTextCentred) {
  // Read-only stops the user's typing, not the program's setText.
  auto edit = windows.createEdit(*main, {true, platform::Align::Center, true});
  edit->setText("0 дней 0 часов 0 минут");
  auto& widget = static_cast<QLineEdit&>(*widgetOf(*edit));
  EXPECT_TRUE(widget.isReadOnly());
  EXPECT_TRUE(widget.hasFrame());
  EXPECT_TRUE(widget.alignment() & Qt::AlignHCenter);
  EXPECT_EQ(widget.text(), utf8(u8"0 дней 0 часов 0 минут"));
}

// Children are placed relative to the group box's own corner.
TEST_F(WindowFixture, GroupBoxHoldsItsChildrenAtItsOwnCoordinates) {
  auto group = windows.createGroupBox(*main);
  group->setBounds({208, 5, 196, 50});
  auto list = windows.createListBox(*group);
  list->setBounds({8, 14, 180, 30});
  QWidget* widget = widgetOf(*list);
  EXPECT_EQ(widget->parentWidget(), widgetOf(*group));
  // 208 + 8 = 216 and 5 + 14 = 19: neither the caption nor the border shifts the children.
  EXPECT_EQ(widget->mapTo(&mainWidget(), QPoint(0, 0)), QPoint(216, 19));
}

TEST_F(WindowFixture, GroupBoxDrawsASingleLineBorderAndItsCaption) {
  auto group = windows.createGroupBox(*main);
  group->setBounds({0, 0, 163, 50});
  group->setBackground(kLightBlue);
  group->setFont({"MS Sans Serif", 8, true, {}});
  group->setText("Текущее время");
  const QImage image = rendered(*widgetOf(*group));
  // The top line runs through the middle of the caption's height, so its row depends on the font.
  // The other edges are the outermost pixels: 163 wide ends at x = 162, 50 high at y = 49.
  const int lineTop = QFontMetrics(widgetOf(*group)->font()).height() / 2;
  EXPECT_EQ(pixel(image, 0, 30), kGrey);
  EXPECT_EQ(pixel(image, 1, 30), kLightBlue);
  EXPECT_EQ(pixel(image, 162, 30), kGrey);
  EXPECT_EQ(pixel(image, 80, 49), kGrey);
  EXPECT_EQ(pixel(image, 160, lineTop), kGrey);
  // The caption interrupts the top line and is drawn in the font's colour.
  bool dark = false;
  // One pixel darker than lightness 60 counts as caption, which works only while border and
  // background are lighter than that.
  for (int x = 10; x < 100 && !dark; ++x) {
    for (int y = 0; y < 14 && !dark; ++y) dark = image.pixelColor(x, y).lightness() < 60;
  }
  EXPECT_TRUE(dark);
}

// Each new child lies on top of the earlier ones; raising brings one back to the top.
TEST_F(WindowFixture, NewChildrenLieOnTopAndRaiseToTopBringsOneBack) {
  auto below = windows.createLabel(*main, {false, {}});
  auto above = windows.createPainted(*main);
  below->setBounds({5, 12, 155, 35});
  above->setBounds({4, 18, 155, 25});
  showMain();
  // Both rectangles cover (50, 30), so the answer tells which is on top. childAt passes over
  // hidden widgets, hence showMain first.
  EXPECT_EQ(mainWidget().childAt(50, 30), widgetOf(*above));
  below->raiseToTop();
  EXPECT_EQ(mainWidget().childAt(50, 30), widgetOf(*below));
  above->raiseToTop();
  EXPECT_EQ(mainWidget().childAt(50, 30), widgetOf(*above));
}

TEST_F(WindowFixture, ControlWhoseParentWentFirstIgnoresCalls) {
  auto group = windows.createGroupBox(*main);
  auto label = windows.createLabel(*group, {});
  // Qt deletes child widgets along with their parent, so the label's object outlives its widget.
  // The calls below, and the label's own destruction at the end, must cope with that; getting
  // through without a crash is the whole check.
  group.reset();
  label->setText("после");
  label->setBounds({1, 2, 3, 4});
  label->raiseToTop();
  SUCCEED();
}

}  // namespace
}  // namespace zelmo::qt::testing
