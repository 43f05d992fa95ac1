#pragma once
// The expression language of the evaluator: numbers, the arguments %1..%n, + - * /,
// "^" (tighter than * and /, grouping from the left), unary minus, parentheses, and the
// functions Trunc and Frac in any letter case. All arithmetic is in double precision.

#include <functional>
#include <string>
#include <vector>

namespace zelmo {

class Formula {
 public:
  enum class Fault { None, Syntax, Arithmetic };

  struct Outcome {
    Fault fault = Fault::None;
    double value = 0.0;
    int position = 0;  // 1-based place in the formula text where the fault was found
  };

  // The arguments a run asks for, by number (1..n); each is asked at most once per run.
  using Arguments = std::function<double(int number)>;

  // Parentheses, function calls and unary minuses nested deeper than that are a syntax
  // fault: the parser descends once per level, and no formula of the program comes near.
  static constexpr int kMaxNesting = 256;

  Formula(std::string text, int argumentCount);

  Outcome evaluate(const Arguments& arguments) const;

 private:
  enum class NodeKind {
    Number,
    Argument,
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Trunc,
    Frac
  };
  struct Node {
    NodeKind kind;
    double number = 0.0;
    int position = 0;
  };
  class Parser;
  class Run;

  // The formula in postfix order: every node follows its operands, the whole formula is
  // the last node, so that a run is one loop over a stack of values, however long the
  // formula is.
  std::vector<Node> nodes_;
  bool parsed_ = false;
  Outcome syntax_;  // the syntax fault, if the text did not parse
  int argumentCount_;
};

}  // namespace zelmo
