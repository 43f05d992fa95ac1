// The component kinds the scheme is built of: evaluator, formatter, fan-out, switch, split,
// the wake-up alarm.

#include <gtest/gtest.h>

#include "components/kinds/Evaluator.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/Switch.h"
#include "components/kinds/TextFormat.h"
#include "components/kinds/TextPart.h"
#include "components/kinds/TimeSource.h"
#include "components/kinds/WakeAlarm.h"
#include "components/platform/test/TestWakeAlarm.h"

namespace zelmo {
namespace {

class Kinds : public ::testing::Test {
 protected:
  // Delivery is switched through static calls, so its state outlives a single test. Each test
  // starts with it on, which matters because the switch test below turns it off partway through.
  void SetUp() override { EventDelivery::switchOn(); }
};

// Collects what an output fires.
struct Sink {
  // Holds copies in the order fired, so a test can still check a value after the firing is over.
  std::vector<Value> got;
  // The lambda captures this Sink by address. Keep a connected Sink where it is: a copy's input
  // would still write into the first one's got.
  Input in{[&](Value& v) { got.push_back(v); }};
};

// Placeholders count from 1 and the vector from 0, so %1 reads args[0]. A fault fails the test
// without ending it, and the value returned after one means nothing.
double evaluate(const std::string& formula, std::vector<double> args = {}) {
  Formula f(formula, static_cast<int>(args.size()));
  auto outcome = f.evaluate([&](int n) { return args[static_cast<size_t>(n) - 1]; });
  EXPECT_EQ(outcome.fault, Formula::Fault::None) << formula;
  return outcome.value;
}

// The rows fix the rules that are easy to break. Powers group from the left, so 2^3^2 is 8^2 = 64
// and not 2^9 = 512. Trunc cuts toward zero, Frac keeps the sign, and function names ignore case.
TEST_F(Kinds, EvaluatorGrammar) {
  struct Case {
    const char* formula;
    double value;
  } cases[] = {
      {"1+2*3", 7},        {"(1+2)*3", 9},         {"2*3^2", 18},        {"2^3^2", 64},
      {"-2+5", 3},         {"2^-1", 0.5},          {"2^0", 1},           {"4^0.5", 2},
      {"10/4", 2.5},       {"7-2-1", 4},           {"8/2/2", 2},         {"TRUNC(2.7)", 2},
      {"trunc(-2.7)", -2}, {"Frac(-2.25)", -0.25}, {"fRaC(3.75)", 0.75}, {".5+1", 1.5},
      {" 1 + 1 ", 2},      {"2 * (2^-2)", 0.5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(evaluate(c.formula), c.value) << c.formula;
  EXPECT_DOUBLE_EQ(evaluate("%2 * (2^%1)", {1, 261.63}), 523.26);
  // 3599.5 / 60 is 59.99, which must be cut to 59 and not rounded up to 60.
  EXPECT_DOUBLE_EQ(evaluate("Trunc((%1-%2*3600)/60)", {3599.5, 0}), 59);
}

// Positions count from 1. Input that ends too early is reported one past its last character, so
// "1+" gives 3. A calculation fault points at its operator: the "/" of "1/0" is at 2, and the "^"
// of "1+(-8)^0.5" is at 7.
TEST_F(Kinds, EvaluatorFaultsGiveTheErrorBoxWithThePosition) {
  struct Case {
    const char* formula;
    const char* text;
  } cases[] = {
      {"1+", "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 3"},
      {"2*(3", "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 5"},
      {"sin(1)", "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 1"},
      {"1/0", "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 2"},
      {"1+(-8)^0.5", "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 7"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    kinds::Evaluator math(c.formula, 0, kinds::Evaluator::ResultKind::Real,
                          [&](const std::string& text) { shown.push_back(text); });
    Sink sink;
    connect(math.Result, sink.in);
    math.Calc();
    // Asserted, not just expected, because shown[0] below needs an element to read.
    ASSERT_EQ(shown.size(), 1u) << c.formula;
    EXPECT_EQ(shown[0], c.text);
    EXPECT_TRUE(sink.got.empty()) << "a faulty run fires no result";
  }
}

std::string repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// Nesting deeper than the limit is a syntax fault at the first level too deep, shown in the
// error box; a long flat formula is no nesting and is evaluated whatever its length.
TEST_F(Kinds, EvaluatorDeepInputsEndInTheSyntaxErrorBox) {
  // The brackets, signs and calls below each cost one level, so the first level too deep starts at
  // limit + 1 for one-character openers. "trunc(" takes six characters, which puts it at 6 * limit
  // + 1. The "(-" row spends two levels a pair: its 128 is half of a limit of 256, and the fault
  // falls on the 129th pair, at 2 + 256 + 1 = 259. That row must change if the limit does.
  const int limit = Formula::kMaxNesting;
  const std::string syntaxAt = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ";
  struct Case {
    std::string formula;
    std::string shown;  // empty: evaluated, with the value below
    double value;
  } cases[] = {
      {repeated("(", 15000) + "1" + repeated(")", 15000), syntaxAt + std::to_string(limit + 1), 0},
      {repeated("-", 100000) + "1", syntaxAt + std::to_string(limit + 1), 0},
      {repeated("trunc(", 1000) + "1" + repeated(")", 1000),
       syntaxAt + std::to_string(6 * limit + 1), 0},
      {"2*" + repeated("(-", 200) + "1" + repeated(")", 200),
       syntaxAt + std::to_string(2 + 2 * 128 + 1), 0},
      {repeated("(", limit) + "7" + repeated(")", limit), "", 7},
      {repeated("-", limit) + "7", "", 7},
      {"1" + repeated("+1", 99999), "", 100000},
      {"2" + repeated("^1", 100000), "", 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    kinds::Evaluator math(c.formula, 0, kinds::Evaluator::ResultKind::Real,
                          [&](const std::string& text) { shown.push_back(text); });
    math.Calc();
    // The formulas run to 200001 characters, so a failure message shows only the first 20 and the
    // length.
    const std::string what = c.formula.substr(0, 20) + "... of " + std::to_string(c.formula.size());
    if (c.shown.empty()) {
      EXPECT_TRUE(shown.empty()) << what;
      EXPECT_EQ(math.Value().toReal(), c.value) << what;
    } else {
      EXPECT_EQ(shown, std::vector<std::string>{c.shown}) << what;
    }
  }
}

TEST_F(Kinds, EvaluatorArgumentsAreReadOnceWhenFirstUsed) {
  int pulls = 0;
  // Each pull returns a different number, so a second read would show in the result: one pull
  // gives 3*3 + 100 = 109, two would give 3*4 + 100 = 112.
  DataOut source([&] { return Value(3.0 + pulls++); });
  kinds::Evaluator math("%1*%1+%2", 2, kinds::Evaluator::ResultKind::Real);
  connect(math.Arg[0], source);
  Value run(100);  // %2 is unwired: it takes the run's value
  math.Calc(run);
  EXPECT_EQ(pulls, 1);
  EXPECT_DOUBLE_EQ(math.Value().toReal(), 109.0);
}

// 2.5 and 3.5 are both needed: rounding halves up would give 3 and 4, cutting would give 2 and 3,
// and only halves to even gives 2 and 4.
TEST_F(Kinds, EvaluatorIntegerResultRoundsHalvesToEven) {
  for (auto [formula, expected] : {std::pair{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"466.6", 467}}) {
    kinds::Evaluator math(formula, 0, kinds::Evaluator::ResultKind::Integer);
    math.Calc();
    EXPECT_EQ(math.Value().kind(), Kind::Integer);
    EXPECT_EQ(math.Value().toInteger(), expected) << formula;
  }
}

// A placeholder with no argument stays in the text as written, as does a lone "%" at the end. An
// empty argument does count as one and leaves nothing in its place.
TEST_F(Kinds, FormatterPlaceholders) {
  EXPECT_EQ(kinds::TextFormat::fill("%1 %2", {"a", "b"}), "a b");
  EXPECT_EQ(kinds::TextFormat::fill("%12", {"a", "b"}), "%12");  // not %1 followed by 2
  EXPECT_EQ(kinds::TextFormat::fill("100%%", {}), "100%");
  EXPECT_EQ(kinds::TextFormat::fill("%3%1", {"a"}), "%3a");
  EXPECT_EQ(kinds::TextFormat::fill("50%", {"a"}), "50%");
  EXPECT_EQ(kinds::TextFormat::fill("%1.%2", {"739000", ""}), "739000.");
}

TEST_F(Kinds, FormatterReadsArgumentsInOrderAndKeepsTheResult) {
  kinds::TextFormat format("%2-%1", 2);
  DataOut first([] { return Value(1.5); });
  connect(format.Arg[0], first);
  Sink sink;
  connect(format.Result, sink.in);
  format.Format(Value("run"));  // %2 is unwired: the run's value
  ASSERT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(sink.got[0].toText(), "run-1.5");
  EXPECT_EQ(format.Text().toText(), "run-1.5");
}

TEST_F(Kinds, HubGivesEachOutputItsOwnCopyInOrder) {
  kinds::FanOut hub(3);
  std::vector<std::string> order;
  // The first receiver removes the head of its chain. If the outputs shared one value, the second
  // would then see "y" and record "b:y".
  Input consumer([&](Value& v) {
    order.push_back("a:" + v.toText());
    v.consumeHead();
  });
  Input second([&](Value& v) { order.push_back("b:" + v.toText()); });
  connect(hub.Out[0], consumer);
  connect(hub.Out[1], second);  // output 2 is unwired: none happens
  Value chain("x");
  chain.append(Value("y"));
  hub.Event(chain);
  EXPECT_EQ(order, (std::vector<std::string>{"a:x", "b:x"}));
}

TEST_F(Kinds, SwitchStartsOffSilentlyAndAlternates) {
  // Built and wired with delivery off, so that the check for an empty sink covers the construction
  // as well.
  EventDelivery::switchOff();
  kinds::Switch blink(Value("255"), Value("708090"));
  Sink sink;
  connect(blink.Changed, sink.in);
  EventDelivery::switchOn();
  // The second constructor argument is the off value, so the first flip fires the first one,
  // "255".
  EXPECT_EQ(blink.Value().toText(), "708090");
  EXPECT_TRUE(sink.got.empty());
  blink.Flip();
  blink.Flip();
  blink.Flip();
  ASSERT_EQ(sink.got.size(), 3u);
  EXPECT_EQ(sink.got[0].toText(), "255");
  EXPECT_EQ(sink.got[1].toText(), "708090");
  EXPECT_EQ(sink.got[2].toInteger(), 255);
}

TEST_F(Kinds, StrPartSplitsAtTheFirstSeparator) {
  kinds::TextPart split(' ', kinds::TextPart::Missing::FireNone);
  Sink left, right;
  connect(split.Left, left.in);
  connect(split.Right, right.in);
  // There are two spaces between date and time. Only the first is the separator, so the right part
  // keeps the other in front of the hour.
  split.Split(Value("05.03.2024  07:08:09"));
  ASSERT_EQ(left.got.size(), 1u);
  EXPECT_EQ(left.got[0].toText(), "05.03.2024");
  EXPECT_EQ(right.got[0].toText(), " 07:08:09");
  split.Split(Value("nospace"));
  // Still one value, from the split before: with FireNone a text without the separator fires
  // nothing on the left.
  EXPECT_EQ(left.got.size(), 1u);

  kinds::TextPart whole('.', kinds::TextPart::Missing::WholeIsLeft);
  Sink l2, r2;
  connect(whole.Left, l2.in);
  connect(whole.Right, r2.in);
  whole.Split(Value("739000"));
  EXPECT_EQ(l2.got.at(0).toText(), "739000");
  // With WholeIsLeft the right output fires too, with an empty text, so at(0) finds a value.
  EXPECT_EQ(r2.got.at(0).toText(), "");
}

TEST_F(Kinds, TimeTextTemplate) {
  EXPECT_EQ(kinds::TimeSource::fill("D.M.Y  h:m:s", {2024, 3, 5, 7, 8, 9, 0}),
            "05.03.2024  07:08:09");
  EXPECT_EQ(kinds::TimeSource::fill("D.M.Y  h:m:s", {2024, 12, 31, 0, 0, 0, 0}),
            "31.12.2024  00:00:00");
  EXPECT_EQ(kinds::TimeSource::fill("W", {2024, 3, 5, 0, 0, 0, 0}), "03");  // a Tuesday
}

// The moment is pulled as a day number text; one that names no date takes the request back.
TEST_F(Kinds, WakeAlarmArmsForTheMomentItPullsOrWithdrawsForNone) {
  struct Case {
    const char* moment;
    const char* call;
  } cases[] = {
      {"739316.25", "arm 2025-03-06 06:00:00.000"},
      {"739316.297361111", "arm 2025-03-06 07:08:12.000"},
      {"", "disarm"},
      {"-3", "disarm"},
      {"abc", "disarm"},
  };
  for (const Case& c : cases) {
    // A fresh recorder for each case, so the comparison also proves that Arm made exactly one
    // call.
    testing::TestWakeAlarm recorded;
    kinds::WakeAlarm wake(recorded);
    DataOut moment{[&] { return Value(c.moment); }};
    connect(wake.Moment, moment);
    wake.Arm();
    EXPECT_EQ(recorded.calls, std::vector<std::string>{c.call}) << c.moment;
  }
  testing::TestWakeAlarm recorded;
  // With no source for the moment, Arm behaves as it does for an empty text and withdraws the
  // request.
  kinds::WakeAlarm unwired(recorded);
  unwired.Arm();
  EXPECT_EQ(recorded.calls, std::vector<std::string>{"disarm"});
}

}  // namespace
}  // namespace zelmo
