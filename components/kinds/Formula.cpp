/*
 * Turns a formula text into a postfix node list once, then evaluates that list as often as asked.
 * The parser has one method per precedence level, from sum() down to primary(), each calling the
 * next tighter one and appending its operator after its operands. A run walks the nodes with a
 * stack of values and stops at the first result that is not finite. Both report a fault by an
 * empty optional, with its 1-based place kept aside for the Outcome.
 */
#include "components/kinds/Formula.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace zelmo {

namespace {

bool equalsIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  // Both texts must end together, so neither "trun" nor "truncs" matches "trunc".
  return i == a.size() && !b[i];
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Recursive descent over the text, building the node list; fails at the first error.
class Formula::Parser {
 public:
  Parser(const std::string& text, int argumentCount, std::vector<Node>& nodes)
      : text_(text), argumentCount_(argumentCount), nodes_(nodes) {}

  // Text left over after a complete sum is an error too: "1 2" stops at the second number and
  // reports position 3.
  std::optional<int> parseAll() {
    auto root = sum();
    skipBlanks();
    if (!root || at_ < text_.size()) return std::nullopt;
    return root;
  }
  int errorPosition() const { return static_cast<int>(at_) + 1; }

 private:
  // Looping instead of recursing on the right groups from the left: "7-2-1" becomes 7 2 - 1 -,
  // which gives 4.
  std::optional<int> sum() {
    auto left = product();
    while (left) {
      skipBlanks();
      char c = peek();
      if (c != '+' && c != '-') break;
      int position = here();
      ++at_;
      auto right = product();
      if (!right) return std::nullopt;
      left = add(c == '+' ? NodeKind::Add : NodeKind::Subtract, position);
    }
    return left;
  }

  std::optional<int> product() {
    auto left = power();
    while (left) {
      skipBlanks();
      char c = peek();
      if (c != '*' && c != '/') break;
      int position = here();
      ++at_;
      auto right = power();
      if (!right) return std::nullopt;
      left = add(c == '*' ? NodeKind::Multiply : NodeKind::Divide, position);
    }
    return left;
  }

  // Both operands come from unary(), so a minus binds tighter than "^": "-2^2" is 4, and "2^-1" is
  // accepted. Grouping from the left makes "2^3^2" equal 64.
  std::optional<int> power() {
    auto left = unary();
    while (left) {
      skipBlanks();
      if (peek() != '^') break;
      int position = here();
      ++at_;
      auto right = unary();
      if (!right) return std::nullopt;
      left = add(NodeKind::Power, position);
    }
    return left;
  }

  std::optional<int> unary() {
    skipBlanks();
    if (peek() == '-') {
      int position = here();
      Nesting level(*this);
      // Checked before the sign is consumed, so the reported position is that of the minus that
      // goes too deep.
      if (!level.allowed()) return std::nullopt;
      ++at_;
      auto operand = unary();
      if (!operand) return std::nullopt;
      return add(NodeKind::Negate, position);
    }
    return primary();
  }

  std::optional<int> primary() {
    skipBlanks();
    char c = peek();
    int position = here();
    if (isDigit(c) || c == '.') return number();
    if (c == '%') return argument();
    if (c == '(') {
      Nesting level(*this);
      if (!level.allowed()) return std::nullopt;
      ++at_;
      auto inner = sum();
      if (!inner || !expect(')')) return std::nullopt;
      return inner;
    }
    if (std::isalpha(static_cast<unsigned char>(c))) {
      Nesting level(*this);
      if (!level.allowed()) return std::nullopt;
      size_t start = at_;
      while (std::isalpha(static_cast<unsigned char>(peek()))) ++at_;
      std::string name = text_.substr(start, at_ - start);
      NodeKind kind;
      if (equalsIgnoringCase(name, "trunc")) {
        kind = NodeKind::Trunc;
      } else if (equalsIgnoringCase(name, "frac")) {
        kind = NodeKind::Frac;
      } else {
        // Steps back so that the error points to the first letter of the unknown name, not past
        // its end.
        at_ = start;
        return std::nullopt;
      }
      skipBlanks();
      if (!expect('(')) return std::nullopt;
      auto inner = sum();
      if (!inner || !expect(')')) return std::nullopt;
      return add(kind, position);
    }
    return std::nullopt;
  }

  std::optional<int> number() {
    size_t start = at_;
    while (isDigit(peek())) ++at_;
    // Digits may be missing on one side of the point, as in "5." or ".5", but not on both.
    if (peek() == '.') {
      ++at_;
      while (isDigit(peek())) ++at_;
    }
    std::string digits = text_.substr(start, at_ - start);
    if (digits == ".") {
      at_ = start;
      return std::nullopt;
    }
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    Node node{NodeKind::Number};
    node.number = value;
    node.position = static_cast<int>(start) + 1;
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  // Reads "%" and a number, which must lie in 1..argumentCount_; Run indexes its cache on the
  // strength of that check. At most nine digits are taken, so n stays within int.
  std::optional<int> argument() {
    size_t start = at_;
    ++at_;
    int n = 0;
    size_t digitsStart = at_;
    while (isDigit(peek()) && at_ - digitsStart < 9) n = n * 10 + (text_[at_++] - '0');
    if (at_ == digitsStart || n < 1 || n > argumentCount_) {
      // With no digits the error lies just after the "%"; with a number out of range it lies at
      // the "%" itself.
      at_ = at_ == digitsStart ? at_ : start;
      return std::nullopt;
    }
    Node node{NodeKind::Argument};
    node.number = n;
    node.position = static_cast<int>(start) + 1;
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  // An operator node, after the nodes of its operands.
  int add(NodeKind kind, int position) {
    Node node{kind};
    node.position = position;
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  // One level of descent, for as long as it lives; a level beyond the limit is not allowed.
  class Nesting {
   public:
    // The constructor raises the parser's counter and the destructor lowers it, so each early
    // return restores the depth. Level 256 is still allowed, 257 is not.
    explicit Nesting(Parser& parser) : depth_(parser.depth_), level_(++parser.depth_) {}
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    bool allowed() const { return level_ <= kMaxNesting; }

   private:
    int& depth_;
    int level_;
  };

  bool expect(char c) {
    skipBlanks();
    if (peek() != c) return false;
    ++at_;
    return true;
  }
  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  // Answers a zero character at the end of the text, which matches no token, so callers need no
  // bounds check of their own.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  int here() const { return static_cast<int>(at_) + 1; }

  // Refers to the text handed to the Formula constructor, so a parser must not outlive that call.
  const std::string& text_;
  int argumentCount_;
  std::vector<Node>& nodes_;
  size_t at_ = 0;
  int depth_ = 0;
};

// One evaluation over the postfix nodes: arguments are asked for when first used and kept
// for the run; the first fault ends it.
class Formula::Run {
 public:
  Run(const std::vector<Node>& nodes, const Arguments& arguments, int argumentCount)
      : nodes_(nodes), arguments_(arguments), cache_(static_cast<size_t>(argumentCount)) {}

  // With %1 = 10, "%1-3*2" is stored as %1 3 2 * -; the stack goes 10 3 2, then 10 6, then 4. A
  // parsed formula always leaves exactly one value.
  std::optional<double> value() {
    std::vector<double> stack;
    for (const Node& node : nodes_) {
      if (node.kind == NodeKind::Number) {
        stack.push_back(node.number);
      } else if (node.kind == NodeKind::Argument) {
        stack.push_back(argument(static_cast<int>(node.number)));
      } else {
        // The right operand was pushed last, so it is popped first; swapping these two lines would
        // reverse subtraction, division and powers.
        const double b = isBinary(node.kind) ? pop(stack) : 0.0;
        const double a = pop(stack);
        const std::optional<double> result = checked(apply(node.kind, a, b), node);
        if (!result) return std::nullopt;
        stack.push_back(*result);
      }
    }
    return stack.back();
  }

  int faultPosition() const { return faultPosition_; }

 private:
  static bool isBinary(NodeKind kind) {
    return kind != NodeKind::Negate && kind != NodeKind::Trunc && kind != NodeKind::Frac;
  }
  static double pop(std::vector<double>& stack) {
    const double top = stack.back();
    stack.pop_back();
    return top;
  }
  // Asks for an argument on first use only, so "%1*%1" calls out once and both uses see the same
  // value.
  double argument(int number) {
    auto& cached = cache_[static_cast<size_t>(number) - 1];
    if (!cached) cached = arguments_(number);
    return *cached;
  }

  static double power(double base, double exponent) {
    // The limit bounds the number of multiplications and keeps the conversion to int in range. An
    // exponent of 0 skips the loop and gives 1, even for base 0.
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 4096) {
      // Whole exponents are repeated multiplication, so small powers stay exact.
      double result = 1.0;
      for (int i = 0; i < static_cast<int>(std::fabs(exponent)); ++i) result *= base;
      return exponent < 0 ? 1.0 / result : result;
    }
    if (exponent == std::trunc(exponent)) return std::pow(base, exponent);
    // The logarithm below needs a positive base. Zero to a negative fraction gives infinity and a
    // negative base gives NaN; checked() turns both into a fault.
    if (base == 0.0) return exponent > 0 ? 0.0 : HUGE_VAL;
    if (base < 0.0) return NAN;
    return std::exp(exponent * std::log(base));
  }

  static double apply(NodeKind kind, double a, double b) {
    switch (kind) {
      case NodeKind::Negate:
        return -a;
      case NodeKind::Add:
        return a + b;
      case NodeKind::Subtract:
        return a - b;
      case NodeKind::Multiply:
        return a * b;
      case NodeKind::Divide:
        return b == 0.0 ? NAN : a / b;
      case NodeKind::Power:
        return power(a, b);
      case NodeKind::Trunc:
        return std::trunc(a);
      // The fraction keeps the sign of its operand: Frac(-2.5) is -0.5.
      case NodeKind::Frac:
        return a - std::trunc(a);
      default:
        return NAN;
    }
  }

  // Catches division by zero, overflow and undefined powers in one place, and notes the position
  // of the operator at fault.
  std::optional<double> checked(double result, const Node& node) {
    if (std::isfinite(result)) return result;
    faultPosition_ = node.position;
    return std::nullopt;
  }

  const std::vector<Node>& nodes_;
  const Arguments& arguments_;
  std::vector<std::optional<double>> cache_;
  int faultPosition_ = 0;
};

Formula::Formula(std::string text, int argumentCount) : argumentCount_(argumentCount) {
  Parser parser(text, argumentCount, nodes_);
  if (parser.parseAll()) {
    parsed_ = true;
  } else {
    // Nodes appended before the error are dropped; evaluate() then answers the stored syntax fault
    // each time without asking for arguments.
    nodes_.clear();
    syntax_ = {Fault::Syntax, 0.0, parser.errorPosition()};
  }
}

Formula::Outcome Formula::evaluate(const Arguments& arguments) const {
  if (!parsed_) return syntax_;
  // A new Run for each call starts with an empty cache, so arguments are asked for afresh.
  Run run(nodes_, arguments, argumentCount_);
  if (auto value = run.value()) return {Fault::None, *value, 0};
  return {Fault::Arithmetic, 0.0, run.faultPosition()};
}

}  // namespace zelmo
