/*
 * Builds the text in one pass over the mask, so a percent sign inside an inserted argument is
 * never taken as a placeholder.
 */
#include "components/kinds/TextFormat.h"

namespace zelmo::kinds {

namespace {
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::string TextFormat::fill(const std::string& mask, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(mask.size());
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] != '%' || i + 1 >= mask.size()) {
      out += mask[i];
      continue;
    }
    if (mask[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < mask.size() && isDigit(mask[end])) ++end;
    size_t number = 0;
    // At most nine digits keep stoul in range. With three arguments, "%12" reads as 12, fails the
    // next test and stays "%12" in the result.
    bool known = end > i + 1 && end - i - 1 <= 9;
    if (known) number = std::stoul(mask.substr(i + 1, end - i - 1));
    if (known && number >= 1 && number <= args.size()) {
      out += args[number - 1];
      i = end - 1;
    } else {
      out += '%';
    }
  }
  return out;
}

void TextFormat::format(Value& run) {
  std::vector<std::string> args;
  args.reserve(Arg.size());
  for (const DataIn& arg : Arg) args.push_back(readOperand(arg, Value(), run).toText());
  // Stored before firing, so a receiver that pulls Text gets the new result.
  text_ = fill(mask_, args);
  Result.fire(Value(text_));
}

}  // namespace zelmo::kinds
