// The Win32 controls as the system sees them: their texts, colours, places and the user's
// events, read back through the system's own calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/NativeControl.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32FlatButton.h"
#include "platform/win32/Win32Windows.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {
namespace {

using platform::rgb;

// The cast is to a reference, so a control that is not a NativeControl throws and fails the test
// at once instead of giving a null handle to the system calls that follow.
HWND windowOf(const platform::Control& control) {
  return dynamic_cast<const NativeControl&>(control).window();
}

// Asks the system, not the control object, so a caption that never reached the native window shows
// up here. The buffer holds 255 characters and the terminator; a longer text comes back cut.
std::string textOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return fromWide(text);
}

// Place and size relative to the parent's client area.
platform::Rect boundsOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  // The count of 2 makes the call treat the RECT as its two corner points. The parent is the
  // native one, so a control made inside a group box is measured from that box and not from the
  // main window.
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Both values are COLORREFs, so the tests pass the colours they expect through toColorRef before
// comparing.
struct Colors {
  COLORREF text;
  COLORREF background;
};

// What the control is painted with: its parent answers WM_CTLCOLOR* for it.
Colors colorsOf(HWND window, UINT message) {
  // A memory DC is enough: the parent's answer sets the text colour on whatever DC it is handed,
  // and it is read back below without anything being painted.
  HDC dc = CreateCompatibleDC(nullptr);
  // The message is sent to the parent with the control's handle as lParam, as the control itself
  // does before it paints. The returned brush is the parent's to keep, so only the DC is deleted
  // here.
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(window), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
  LOGBRUSH fill{};
  GetObjectW(brush, sizeof fill, &fill);
  const Colors colors{GetTextColor(dc), fill.lbColor};
  DeleteDC(dc);
  return colors;
}

// Gives each test a fresh, still hidden main window. A test makes its controls as locals, so they
// are destroyed before the window they sit in.
class Win32ControlsTest : public ::testing::Test {
 protected:
  // The tests below count on these numbers: left 20, top 105, outer size 423 by 183.
  Win32ControlsTest() {
    window->setBounds({20, 105, 423, 183});
    window->setBackground(rgb(166, 202, 240));
    window->setText("zelmob V1.1");
  }

  platform::Font font(int points, bool bold, platform::Color color) {
    platform::Font f;
    f.points = points;
    f.bold = bold;
    f.color = color;
    return f;
  }

  // Must stay declared above the window: members are initialised in this order, so the factory
  // exists when it makes the window, and they are destroyed in reverse, so it outlives the window
  // too.
  Win32Windows windows;
  std::unique_ptr<platform::MainWindow> window = windows.createMainWindow();
};

TEST_F(Win32ControlsTest, TheMainWindowHasAFixedFrameAtItsOuterSize) {
  HWND top = windowOf(*window);
  RECT outer{};
  GetWindowRect(top, &outer);
  EXPECT_EQ(outer.left, 20);
  EXPECT_EQ(outer.top, 105);
  EXPECT_EQ(outer.right - outer.left, 423);
  EXPECT_EQ(outer.bottom - outer.top, 183);
  EXPECT_EQ(window->outerWidth(), 423);
  EXPECT_EQ(window->outerHeight(), 183);
  EXPECT_EQ(textOf(top), "zelmob V1.1");

  // A caption with a system menu and a minimise box, but no maximise box and no sizing border,
  // leaves the user no way to change the size. WS_EX_APPWINDOW gives the window its taskbar
  // button.
  const LONG style = GetWindowLongW(top, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_SIZEBOX);
  EXPECT_TRUE(GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_FALSE(IsWindowVisible(top)) << "created hidden";

  // Only the size changes; the left and top edges stay.
  window->setOuterSize(198, 93);
  GetWindowRect(top, &outer);
  EXPECT_EQ(outer.left, 20);
  EXPECT_EQ(outer.top, 105);
  EXPECT_EQ(outer.right - outer.left, 198);
  EXPECT_EQ(outer.bottom - outer.top, 93);
}

TEST_F(Win32ControlsTest, TheProgramIconComesFromTheResources) {
  window->setProgramIcon();
  // WM_GETICON returns the icon's handle, or 0 when none is set, so each size is checked by
  // itself.
  EXPECT_NE(SendMessageW(windowOf(*window), WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_NE(SendMessageW(windowOf(*window), WM_GETICON, ICON_BIG, 0), 0);
}

// Each kind shows its caption, sits where it was put and is painted in its colours.
TEST_F(Win32ControlsTest, CaptionsPlacesAndColours) {
  auto box = windows.createGroupBox(*window);
  box->setBounds({5, 5, 163, 50});
  auto start = windows.createPushButton(*window);
  auto onTop = windows.createCheckBox(*window);
  auto link = windows.createFlatButton(*window, rgb(128, 128, 128));
  // The one control here whose parent is the group box. Its bounds are therefore relative to the
  // box, and its WM_CTLCOLOR message goes to the box, which has to answer for its children as the
  // main window does.
  auto line = windows.createEdit(*box, {true, platform::Align::Center, true});
  auto spare = windows.createLabel(*window, {false, platform::Align::Left});
  // The message differs by kind: a push button or owner-drawn button asks with WM_CTLCOLORBTN,
  // while labels, group boxes, check boxes and read-only edits ask with WM_CTLCOLORSTATIC.
  struct Case {
    platform::Control* control;
    const char* text;
    platform::Rect bounds;
    platform::Color background;
    platform::Color textColor;
    UINT colorMessage;
  } cases[] = {
      {box.get(), "Текущее время", {5, 5, 163, 50}, rgb(166, 202, 240), {}, WM_CTLCOLORSTATIC},
      {start.get(), "СТАРТ", {209, 103, 95, 15}, rgb(212, 208, 200), {}, WM_CTLCOLORBTN},
      {onTop.get(),
       "Поверх всех окон",
       {209, 119, 120, 15},
       rgb(166, 202, 240),
       {},
       WM_CTLCOLORSTATIC},
      {link.get(),
       "Dudazo-Zazoz",
       {6, 115, 180, 30},
       rgb(166, 202, 240),
       rgb(255, 255, 0),
       WM_CTLCOLORBTN},
      {line.get(),
       "1 день 2 часа",
       {8, 16, 147, 21},
       rgb(192, 220, 192),
       rgb(255, 0, 0),
       WM_CTLCOLORSTATIC},
      {spare.get(), "Label", {210, 155, 50, 15}, rgb(212, 208, 200), {}, WM_CTLCOLORSTATIC},
  };
  for (const Case& c : cases) {
    c.control->setFont(font(8, false, c.textColor));
    c.control->setBackground(c.background);
    c.control->setText(c.text);
    c.control->setBounds(c.bounds);
    HWND native = windowOf(*c.control);
    SCOPED_TRACE(c.text);
    // The literal is UTF-8 and the window holds UTF-16, so for the Russian captions this checks
    // the conversion both ways.
    EXPECT_EQ(textOf(native), c.text);
    const platform::Rect at = boundsOf(native);
    EXPECT_EQ(at.left, c.bounds.left);
    EXPECT_EQ(at.top, c.bounds.top);
    EXPECT_EQ(at.width, c.bounds.width);
    EXPECT_EQ(at.height, c.bounds.height);
    const Colors colors = colorsOf(native, c.colorMessage);
    EXPECT_EQ(colors.background, toColorRef(c.background));
    EXPECT_EQ(colors.text, toColorRef(c.textColor));
  }
  // The alignment and read-only options given to createEdit have to arrive as native styles. The
  // read-only one is also why the edit asked for its colours as a static above.
  const LONG lineStyle = GetWindowLongW(windowOf(*line), GWL_STYLE);
  EXPECT_TRUE(lineStyle & ES_READONLY);
  EXPECT_TRUE(lineStyle & ES_CENTER);
}

TEST_F(Win32ControlsTest, AnAutoSizedLabelTakesTheExtentOfItsText) {
  auto label = windows.createLabel(*window, {true, platform::Align::Left});
  label->setFont(font(8, true, {}));
  // The 24 by 24 given here must not last: the label keeps its left and top, and its size follows
  // the text set next.
  label->setBounds({528, 20, 24, 24});
  label->setText("Мелодий в базе - 12 шт.");
  HWND native = windowOf(*label);
  HDC dc = GetDC(native);
  // A DC starts with the system's default font, so the label's own font has to be selected first
  // or the measured extent would be that of another typeface.
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(native, WM_GETFONT, 0, 0)));
  SIZE extent{};
  const std::wstring text = toWide("Мелодий в базе - 12 шт.");
  // The length counts UTF-16 units, not UTF-8 bytes: this text has 23 units but 37 bytes, so the
  // size of the narrow string would measure past its end.
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  ReleaseDC(native, dc);
  const platform::Rect at = boundsOf(native);
  EXPECT_EQ(at.left, 528);
  EXPECT_EQ(at.top, 20);
  EXPECT_EQ(at.width, extent.cx);
  EXPECT_EQ(at.height, extent.cy);

  label->setText("");
  EXPECT_EQ(boundsOf(native).width, 0);
  EXPECT_GT(boundsOf(native).height, 0) << "an empty label is one line high";
}

TEST_F(Win32ControlsTest, ButtonsAndCheckBoxesTellTheUsersClicksOnly) {
  auto button = windows.createPushButton(*window);
  auto flat = windows.createFlatButton(*window, {});
  auto box = windows.createCheckBox(*window);
  int clicks = 0;
  int flatClicks = 0;
  std::vector<int> states;
  button->onClick([&] { ++clicks; });
  flat->onClick([&] { ++flatClicks; });
  box->onChange([&](int state) { states.push_back(state); });
  button->setBounds({209, 103, 95, 15});
  flat->setBounds({6, 115, 180, 30});
  box->setBounds({209, 134, 160, 15});
  window->show();  // the system clicks shown buttons only

  box->setChecked(true);
  EXPECT_TRUE(box->isChecked());
  // Leaves the box cleared, which the expected states below rely on: the first click ticks it and
  // reports 1, the second clears it and reports 0.
  box->setChecked(false);
  EXPECT_TRUE(states.empty()) << "the program's own changes are silent";

  // BM_CLICK acts out a press and release. It is sent, not posted, so the handlers have run when
  // the call returns and no message loop is needed.
  SendMessageW(windowOf(*button), BM_CLICK, 0, 0);
  SendMessageW(windowOf(*flat), BM_CLICK, 0, 0);
  SendMessageW(windowOf(*box), BM_CLICK, 0, 0);
  SendMessageW(windowOf(*box), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(flatClicks, 1);
  EXPECT_EQ(states, (std::vector<int>{1, 0}));
}

TEST_F(Win32ControlsTest, TheListKeepsItsOrderAndTellsOnlyTheUsersChoice) {
  auto list = windows.createListBox(*window);
  list->setBounds({8, 16, 180, 60});
  std::vector<int> choices;
  list->onUserChoice([&](int index) { choices.push_back(index); });
  for (const char* item : {"Утро (Григ)", "Ёлочка", "Алфавит"}) list->addItem(item);
  HWND native = windowOf(*list);
  // Stops the test here if an item is missing, since the steps below read and click the second
  // one.
  ASSERT_EQ(list->count(), 3);
  wchar_t second[64] = {};
  SendMessageW(native, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(second));
  EXPECT_EQ(fromWide(second), "Ёлочка") << "no sorting";

  list->select(2);
  EXPECT_EQ(list->selected(), 2);
  list->select(7);
  EXPECT_EQ(list->selected(), -1) << "an index outside the list clears the selection";
  EXPECT_TRUE(choices.empty());

  // The user's click on the second item.
  const auto height = static_cast<int>(SendMessageW(native, LB_GETITEMHEIGHT, 0, 0));
  // The middle of the second row, with the list still scrolled to its top. For a row height of 16,
  // y is 16 + 8 = 24, inside the row from 16 to 31, which is index 1.
  const LPARAM at = MAKELPARAM(4, height + height / 2);
  // Press and release belong together: the list box follows the mouse from the press and settles
  // the choice at the release.
  SendMessageW(native, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(native, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(choices, std::vector<int>{1});
  EXPECT_EQ(list->selected(), 1);
}

TEST_F(Win32ControlsTest, PickersHoldTheirMomentInTheirOwnPart) {
  SYSTEMTIME before{};
  // Taken before the pickers are made, so it is a lower bound: the check of the year at the end
  // also holds if the year changes while the test runs.
  GetLocalTime(&before);
  auto date = windows.createPicker(*window, platform::PickerField::Date);
  auto time = windows.createPicker(*window, platform::PickerField::Time);
  EXPECT_TRUE(GetWindowLongW(windowOf(*time), GWL_STYLE) & DTS_TIMEFORMAT);
  EXPECT_EQ(time->value().millisecond, 0) << "made at a whole second, as it shows";
  SYSTEMTIME picked{};
  picked.wYear = 2031;
  picked.wMonth = 2;
  picked.wDay = 28;
  picked.wHour = 6;
  picked.wMinute = 45;
  picked.wSecond = 30;
  // Both pickers get the same full moment, set behind the objects' backs through the native
  // message. The date is then read from one and the time from the other, each from the part it
  // shows.
  SendMessageW(windowOf(*date), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&picked));
  SendMessageW(windowOf(*time), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&picked));
  const LocalTime day = date->value();
  const LocalTime clock = time->value();
  EXPECT_EQ(day.year, 2031);
  EXPECT_EQ(day.month, 2);
  EXPECT_EQ(day.day, 28);
  EXPECT_EQ(clock.hour, 6);
  EXPECT_EQ(clock.minute, 45);
  EXPECT_EQ(clock.second, 30);
  EXPECT_GE(clock.year, before.wYear) << "the time picker's date is that of its making";
}

// Drawn into a bitmap as the system would draw it on the screen.
TEST_F(Win32ControlsTest, AFlatButtonDrawsItsFaceFrameAndEdge) {
  auto link = windows.createFlatButton(*window, rgb(128, 128, 128));
  link->setBackground(rgb(255, 0, 0));
  link->setFont(font(8, false, rgb(255, 255, 0)));
  link->setText("Dudazo-Zazoz");
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made to match the screen and not the memory DC: a new memory DC holds a one-pixel monochrome
  // bitmap, and a bitmap compatible with that would lose the colours checked below.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 180, 30);
  ReleaseDC(nullptr, screen);
  SelectObject(dc, bitmap);
  auto& native = dynamic_cast<Win32FlatButton&>(*link);
  // Filled in by hand as the system would for an owner-drawn button. The state starts at 0, which
  // is neither pressed nor focused.
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.hwndItem = native.window();
  item.hDC = dc;
  item.rcItem = {0, 0, 180, 30};

  // Drawing is called directly, without the parent or a paint message. When it reports that
  // nothing was drawn the test stops, as the pixels would mean nothing.
  ASSERT_TRUE(native.onDrawItem(item));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(128, 128, 128)) << "the frame";
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0)) << "no edge while the mouse is away";
  EXPECT_EQ(GetPixel(dc, 3, 15), RGB(255, 0, 0)) << "the face";

  item.itemState = ODS_SELECTED;
  ASSERT_TRUE(native.onDrawItem(item));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(128, 128, 128));
  // Half of the face's red: 255 / 2 gives 127, while green and blue stay 0.
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(127, 0, 0)) << "a sunken edge while pressed";
  // In a picture of 180 by 30 the frame takes column 179 and row 29, so the edge's lower right
  // corner is at 178, 28. Red is at 255 already and cannot get lighter.
  EXPECT_EQ(GetPixel(dc, 178, 28), RGB(255, 0, 0)) << "light below and right: the face is full";

  // At 192 dpi the frame and the edge are two of the monitor's pixels wide.
  native.changeDpi(192);
  ASSERT_TRUE(native.onDrawItem(item));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(128, 128, 128)) << "the frame at 192 dpi";
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(127, 0, 0)) << "the sunken edge at 192 dpi";
  EXPECT_EQ(GetPixel(dc, 5, 15), RGB(255, 0, 0)) << "the face at 192 dpi";
  // The DC goes first: a bitmap cannot be deleted while it is selected into one.
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST_F(Win32ControlsTest, SystemColoursComeFromTheSystem) {
  // Compared with the live values, so the test holds under whatever colour scheme the machine
  // uses.
  EXPECT_EQ(toColorRef(windows.systemColor(platform::SystemColor::ButtonFace)),
            GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(toColorRef(windows.systemColor(platform::SystemColor::ActiveCaption)),
            GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(Win32ControlsTest, TheEndOfTheSessionClosesTheWindowAsACloseWould) {
  int closings = 0;
  window->onClose([&] { ++closings; });
  window->show();
  // FALSE in wParam means that the end of the session was called off after the windows had been
  // asked, so nothing may close.
  SendMessageW(windowOf(*window), WM_ENDSESSION, FALSE, 0);
  EXPECT_EQ(closings, 0) << "a session that goes on";
  // Sent as the system sends it, and the steps must be done when the call returns: the process may
  // be ended any time after that.
  SendMessageW(windowOf(*window), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(closings, 1);
}

// Asked while hidden, as at start-up, and with the date picker's pop-ups owned by the window.
TEST_F(Win32ControlsTest, OnTopAndBackWithoutMovingTheWindow) {
  auto date = windows.createPicker(*window, platform::PickerField::Date);
  date->setBounds({9, 14, 90, 21});
  HWND top = windowOf(*window);
  // Comes before show() on purpose: the state asked for while hidden must still be there once the
  // window is on the screen.
  window->setTopmost(true);
  window->show();
  EXPECT_TRUE(GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_TOPMOST) << "after start";
  window->setTopmost(false);
  EXPECT_FALSE(GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_TOPMOST);
  window->setTopmost(true);
  EXPECT_TRUE(GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_TOPMOST) << "ticked again";
  window->setTopmost(false);
  // Read after four switches, so a shift made by any one of them that was not undone would show
  // here.
  RECT outer{};
  GetWindowRect(top, &outer);
  EXPECT_EQ(outer.left, 20);
  EXPECT_EQ(outer.top, 105);
  EXPECT_EQ(outer.right - outer.left, 423);
}

// Tab passes by the controls that a narrower window covers, and a covered control that held
// the focus hands it to the nearest one in view; widening makes them stops again.
TEST_F(Win32ControlsTest, TabStopsAreTheControlsInView) {
  auto date = windows.createPicker(*window, platform::PickerField::Date);
  // Starts at x 217, beyond the whole outer width of 198 set below, so narrowing covers it. The
  // button ends at 171 + 15 = 186 and 35 + 22 = 57 and stays in view.
  date->setBounds({217, 74, 90, 21});
  auto width = windows.createFlatButton(*window, rgb(128, 128, 128));
  width->setBounds({171, 35, 15, 22});
  HWND dateField = windowOf(*date);
  HWND widthButton = windowOf(*width);
  auto isStop = [](HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0; };
  window->show();
  EXPECT_TRUE(isStop(dateField));
  EXPECT_TRUE(isStop(widthButton));
  // The picker must hold the focus before the window shrinks, or there would be nothing to hand
  // over. GetFocus below answers for the calling thread, which is the one that made the window.
  SetFocus(dateField);
  window->setOuterSize(198, 93);
  EXPECT_FALSE(isStop(dateField));
  EXPECT_TRUE(isStop(widthButton));
  EXPECT_EQ(GetFocus(), widthButton);
  window->setOuterSize(423, 183);
  EXPECT_TRUE(isStop(dateField));
  EXPECT_TRUE(isStop(widthButton));
}

// Width in pixels of the icon the window reports, or 0 when it has none, since GetIconInfo then
// fails.
int iconWidthOf(HWND window, WPARAM which) {
  ICONINFO info{};
  if (!GetIconInfo(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0)), &info))
    return 0;
  BITMAP bitmap{};
  // A monochrome icon has no colour bitmap, only a mask. That mask is twice the icon's height but
  // has its true width, so the width is the measure that works for both.
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  // GetIconInfo makes new bitmaps that the caller has to delete; the icon itself stays with the
  // window.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

int fontHeightOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  // A negative lfHeight gives the height of the characters without the leading above them, so the
  // sign is turned. By the usual rule 24 points at 96 dpi are 24 * 96 / 72 = 32 pixels, stored as
  // -32.
  return -font.lfHeight;
}

// Moved to a monitor of 192 dpi, the window takes the place the system suggests and every
// place, size and font of the layout twice as large; the program goes on seeing the layout's
// sizes, and the painter its pixels. Back at 96 dpi all is as it was.
TEST_F(Win32ControlsTest, AChangeOfMonitorScalesTheLayoutFontsAndPainting) {
  auto box = windows.createGroupBox(*window);
  box->setBounds({5, 5, 163, 50});
  auto label = windows.createLabel(*box, {false, platform::Align::Center});
  label->setFont(font(24, true, {}));
  label->setBounds({5, 12, 155, 35});
  auto digits = windows.createPainted(*box);
  digits->setBounds({5, 12, 155, 35});
  platform::Rect painted{};
  // Records the canvas size the painter is told, which is compared after each change of dpi.
  digits->onPaint([&](platform::Canvas& canvas) {
    painted = {0, 0, canvas.width(), canvas.height()};
    canvas.fillRect({0, 0, 10, 10}, rgb(0, 0, 255));
  });
  window->setProgramIcon();
  window->show();
  HWND top = windowOf(*window);
  // Measured instead of written down, because the frame and caption around the client area depend
  // on the system's settings. The icon widths are taken here for the same reason.
  RECT client96{};
  GetClientRect(top, &client96);
  const int icon96 = iconWidthOf(top, ICON_BIG);
  const int smallIcon96 = iconWidthOf(top, ICON_SMALL);

  // The first rectangle is 840 by 390, not the doubled 846 by 366. The checks take only its corner
  // and want the client area exactly doubled, so the size must come from the layout and not from
  // the suggestion.
  struct Case {
    UINT dpi;
    RECT suggested;
  } cases[] = {{192, {40, 210, 880, 600}}, {96, {20, 105, 443, 288}}};
  // The order matters: the 96 dpi round starts from the window the 192 dpi round left, so rounding
  // that piled up on the way there and back would show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    const int scale = static_cast<int>(c.dpi / 96);
    // The message carries the new dpi in both halves of wParam and the suggested rectangle in
    // lParam. Sending it by hand needs no second monitor.
    SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                 reinterpret_cast<LPARAM>(&c.suggested));
    RECT outer{};
    GetWindowRect(top, &outer);
    EXPECT_EQ(outer.left, c.suggested.left);
    EXPECT_EQ(outer.top, c.suggested.top);
    RECT client{};
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, scale * client96.right);
    EXPECT_EQ(client.bottom, scale * client96.bottom);
    // The program's view stays in layout units, so these two do not scale while the native
    // rectangles do.
    EXPECT_EQ(window->outerWidth(), 423);
    EXPECT_EQ(window->outerHeight(), 183);

    const platform::Rect boxAt = boundsOf(windowOf(*box));
    EXPECT_EQ(boxAt.left, 5 * scale);
    EXPECT_EQ(boxAt.width, 163 * scale);
    const platform::Rect labelAt = boundsOf(windowOf(*label));
    EXPECT_EQ(labelAt.top, 12 * scale);
    EXPECT_EQ(labelAt.height, 35 * scale);
    EXPECT_EQ(fontHeightOf(windowOf(*label)), platform::characterHeight(24, c.dpi));
    EXPECT_EQ(iconWidthOf(top, ICON_BIG), scale * icon96);
    EXPECT_EQ(iconWidthOf(top, ICON_SMALL), scale * smallIcon96);

    // Cleared so that the size left by an earlier painting cannot pass for this round's;
    // RDW_UPDATENOW then paints before RedrawWindow returns.
    painted = {};
    RedrawWindow(windowOf(*digits), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(painted.width, 155) << "the painter sees the layout's pixels";
    EXPECT_EQ(painted.height, 35);
  }
}

TEST_F(Win32ControlsTest, ClosingTellsTheWindowOnceAndEndsTheLoop) {
  int closings = 0;
  window->onClose([&] { ++closings; });
  window->show();
  // Both requests are in the queue before the loop starts, so the second is already waiting while
  // the first is carried out and must not run the closing steps again.
  PostMessageW(windowOf(*window), WM_CLOSE, 0, 0);
  PostMessageW(windowOf(*window), WM_CLOSE, 0, 0);
  windows.run();  // returns once the window has closed
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(IsWindowVisible(windowOf(*window)));
}

}  // namespace
}  // namespace zelmo::win32

namespace zelmo::win32 {
namespace {

// The tooltip windows of the process that hold a tool for the control, with their texts.
std::vector<std::string> toolTipsOf(HWND control) {
  // The enumeration takes a plain function pointer, so its lambda cannot capture. The control and
  // the list of results travel in this struct through the LPARAM; the call is synchronous, so a
  // local is enough.
  struct Search {
    HWND control;
    std::vector<std::string> texts;
  } search{control, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        wchar_t cls[64] = {};
        GetClassNameW(window, cls, 64);
        // TRUE tells the enumeration to go on, here past a window of another class.
        if (std::wstring(cls) != TOOLTIPS_CLASSW) return TRUE;
        wchar_t text[256] = {};
        TTTOOLINFOW tool{};
        // The control reads the structure by its stated size, so this has to be set before the
        // message is sent.
        tool.cbSize = sizeof tool;
        // A tool is found by this pair, the parent's handle and the id, which here is the
        // control's own handle. It has to match the pair under which the tool was added, or no
        // text is found.
        tool.hwnd = GetParent(s.control);
        tool.uId = reinterpret_cast<UINT_PTR>(s.control);
        tool.lpszText = text;
        if (SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
          // The 256 is the size of the text buffer in characters, which bounds what is copied into
          // it.
          SendMessageW(window, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
          s.texts.push_back(fromWide(text));
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.texts;
}

TEST_F(Win32ControlsTest, AToolTipIsSetReplacedAndRemoved) {
  auto box = windows.createCheckBox(*window);
  box->setBounds({209, 119, 120, 15});
  window->show();
  EXPECT_TRUE(toolTipsOf(windowOf(*box)).empty());
  box->setToolTip("Поверх всех окон: в меню окна");
  EXPECT_EQ(toolTipsOf(windowOf(*box)), std::vector<std::string>{"Поверх всех окон: в меню окна"});
  box->setToolTip("Другая заметка");
  // Comparing with a list of one also shows that the new text took the old one's place and did not
  // add a second tool.
  EXPECT_EQ(toolTipsOf(windowOf(*box)), std::vector<std::string>{"Другая заметка"});
  box->setToolTip("");
  EXPECT_TRUE(toolTipsOf(windowOf(*box)).empty());
}

// Needs no window, so it stands outside the fixture.
TEST(Win32Desktop, HonoursStackingAndHasNoNote) {
  EXPECT_EQ(Win32Desktop().stackingNote(), "");
}

}  // namespace
}  // namespace zelmo::win32
