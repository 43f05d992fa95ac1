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
    int left = -1;
    int right = -1;
    int position = 0;
  };
  class Parser;
  class Run;

  std::vector<Node> nodes_;
  int root_ = -1;
  Outcome syntax_;  // the syntax fault, if the text did not parse
  int argumentCount_;
};

}  // namespace zelmo
