// The countdown's read-only line: drawn as a plain read-only line edit is, pixel for pixel,
// and a new text repaints the line alone, not the box behind it.

#include <QLineEdit>
#include <QTest>

#include "QtTestSupport.h"

namespace zelmo::qt::testing {
namespace {

using platform::Control;

// The line of the countdown, or a plain line edit made read-only by hand, in a box as the
// countdown's is: the same place, colours, font and text.
struct LineInBox {
  std::unique_ptr<Control> box;
  std::unique_ptr<Control> line;
};

LineInBox lineInBox(QtWindows& windows, platform::MainWindow& main, bool readOnlyLine,
                    const std::string& text) {
  LineInBox made{windows.createGroupBox(main), nullptr};
  made.box->setBounds({5, 60, 181, 50});
  made.box->setBackground(kLightBlue);
  made.box->setFont({"MS Sans Serif", 8, true, {}});
  made.box->setText("До звонка осталось:");
  auto* box = dynamic_cast<platform::Container*>(made.box.get());
  made.line = windows.createEdit(*box, {readOnlyLine, platform::Align::Center, true});
  if (!readOnlyLine) static_cast<QLineEdit*>(widgetOf(*made.line))->setReadOnly(true);
  made.line->setBounds({4, 20, 172, 20});
  made.line->setBackground(kPaleGreen);
  made.line->setFont({"MS Sans Serif", 8, true, platform::rgb(255, 0, 0)});
  made.line->setText(text);
  return made;
}

TEST_F(WindowFixture, ReadOnlyLineLooksAsAPlainReadOnlyLineEdit) {
  const struct {
    const char* what;
    std::string text;
    bool selected;
  } cases[] = {
      {"the first text", "0 дней 0 часов 0 минут", false},
      {"seconds only", "   5 секунд", false},
      {"blank", "", false},
      {"wider than the field", "365 дней 23 часа 59 минут 59 секунд и ещё немного", false},
      {"selected", "1 день 2 часа 3 минуты 4 секунды", true},
  };
  for (const auto& c : cases) {
    LineInBox ours = lineInBox(windows, *main, true, c.text);
    LineInBox plain = lineInBox(windows, *main, false, c.text);
    if (c.selected) {
      static_cast<QLineEdit*>(widgetOf(*ours.line))->selectAll();
      static_cast<QLineEdit*>(widgetOf(*plain.line))->selectAll();
    }
    const QImage expected = rendered(*widgetOf(*plain.box));
    EXPECT_EQ(rendered(*widgetOf(*ours.box)), expected) << c.what;
    // Drawn again from the kept picture of the field.
    EXPECT_EQ(rendered(*widgetOf(*ours.box)), expected) << c.what << ", twice";
  }
}

TEST_F(WindowFixture, ReadOnlyLineFollowsItsColoursAndSize) {
  LineInBox ours = lineInBox(windows, *main, true, "   5 секунд");
  LineInBox plain = lineInBox(windows, *main, false, "   5 секунд");
  rendered(*widgetOf(*ours.box));
  for (LineInBox* made : {&ours, &plain}) {
    made->box->setBackground(kYellow);
    made->line->setBackground(kLightBlue);
    made->line->setBounds({4, 18, 150, 24});
  }
  EXPECT_EQ(rendered(*widgetOf(*ours.box)), rendered(*widgetOf(*plain.box)));
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

TEST_F(WindowFixture, NewTextOfTheReadOnlyLineRepaintsNotTheBoxBehind) {
  LineInBox ours = lineInBox(windows, *main, true, "   5 секунд");
  showMain();
  QWidget& box = *widgetOf(*ours.box);
  QWidget& line = *widgetOf(*ours.line);
  QApplication::processEvents();
  PaintCounter boxPaints(box), linePaints(line);
  ours.line->setText("   4 секунды");
  EXPECT_TRUE(QTest::qWaitFor([&] { return linePaints.count > 0; }, 2000));
  QApplication::processEvents();
  EXPECT_EQ(boxPaints.count, 0);
  EXPECT_EQ(static_cast<QLineEdit&>(line).text(), utf8(u8"   4 секунды"));
}

}  // namespace
}  // namespace zelmo::qt::testing
