#pragma once
// The value that travels along every wire and answers every data point.
// Texts are single-byte Windows-1251; a value may carry a chain of further values.

#include <cstdint>
#include <memory>
#include <string>

namespace zelmo {

enum class Kind : int {
  Null = 0,
  Integer = 1,
  String = 2,
  Data = 3,
  Combo = 4,
  StrList = 5,
  Icon = 6,
  Real = 7,
  Color = 8,
  Script = 9,
  Stream = 10,
  Bitmap = 11,
  Wave = 12,
  Array = 13,
  ComboEx = 14,
  Font = 15,
  Matrix = 16,
  Jpeg = 17,
  Menu = 18,
  Code = 19,
  Object = 20,
  Break = 21,
};

class Value {
 public:
  Value() = default;
  Value(int32_t i) : kind_(Kind::Integer), int_(i) {}
  Value(double r) : kind_(Kind::Real), real_(r) {}
  Value(std::string s) : kind_(Kind::String), text_(std::move(s)) {}
  Value(const char* s) : kind_(Kind::String), text_(s) {}
  static Value breakValue();

  Value(const Value& other);
  Value& operator=(const Value& other);
  Value(Value&&) noexcept = default;
  Value& operator=(Value&&) noexcept = default;
  ~Value() = default;

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBreak() const { return kind_ == Kind::Break; }

  // The readings every component applies to the values it receives.
  std::string toText() const;
  // The same reading for a component that keeps the text: a text value hands its own text
  // over, without a copy, and is left empty.
  std::string takeText();
  int32_t toInteger() const;
  double toReal() const;

  // A setting counts as given when it is a non-empty text, a non-zero number
  // or any other value that is not NULL.
  bool isSet() const;

  // The chain: one event may carry several values.
  const Value* next() const { return next_.get(); }
  void append(Value value);
  // Drops the head of the chain: the next value, or NULL, takes its place.
  void consumeHead();
  // A copy of the head alone, without its chain.
  Value head() const;

 private:
  Kind kind_ = Kind::Null;
  int32_t int_ = 0;
  double real_ = 0.0;
  std::string text_;
  std::unique_ptr<Value> next_;
};

// A real in fixed notation with 15 significant digits, never in exponent form,
// trailing zeros and a trailing point dropped.
std::string realToText(double value);
// Rounds to the nearest integer, halves to the even neighbour, saturating at the int32 range.
int32_t roundHalfEven(double value);
// An optional sign, then decimal digits up to the first other character.
int32_t textToInteger(const std::string& text);
// The lenient reading: digits and the first point build the number, other characters are skipped.
double textToReal(const std::string& text);

}  // namespace zelmo
