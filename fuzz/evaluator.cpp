// The evaluator over any formula: never a crash, however deep; a syntax fault is found at a
// place inside the text (or just after it); a run asks each argument once at most and gives
// the same outcome every time; a result is a finite number.

#include <cmath>
#include <cstdint>
#include <string>

#include "components/kinds/Formula.h"
#include "fuzz/Rule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelmo;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Formula formula(text, 2);
  Formula::Outcome outcomes[2];
  for (Formula::Outcome& outcome : outcomes) {
    int asked[3] = {0, 0, 0};
    outcome = formula.evaluate([&](int number) {
      ZELMO_RULE(number == 1 || number == 2);
      ZELMO_RULE(++asked[number] == 1);
      return number == 1 ? 3.0 : -0.5;
    });
  }
  const Formula::Outcome& outcome = outcomes[0];
  ZELMO_RULE(outcome.fault == outcomes[1].fault && outcome.position == outcomes[1].position);
  switch (outcome.fault) {
    case Formula::Fault::None:
      ZELMO_RULE(std::isfinite(outcome.value));
      ZELMO_RULE(outcome.value == outcomes[1].value);
      break;
    case Formula::Fault::Syntax:
      ZELMO_RULE(outcome.position >= 1 && static_cast<size_t>(outcome.position) <= size + 1);
      break;
    case Formula::Fault::Arithmetic:
      ZELMO_RULE(outcome.position >= 1 && static_cast<size_t>(outcome.position) <= size);
      break;
  }
  return 0;
}
