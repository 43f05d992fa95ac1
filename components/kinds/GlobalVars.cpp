#include "components/kinds/GlobalVars.h"

#include <map>
#include <string>

#include "components/core/AsciiCase.h"

namespace zelmo {
namespace {

std::string normalName(std::string_view name) {
  std::string normal(name);
  for (char& c : normal) c = lowerAscii(c);
  return normal;
}

// Created on first use, so that components built during static initialisation find it.
std::map<std::string, Value, std::less<>>& table() {
  static std::map<std::string, Value, std::less<>> cells;
  return cells;
}

}  // namespace

Value& GlobalVars::cell(std::string_view name) {
  return table()[normalName(name)];
}

void GlobalVars::emptyAllForTests() {
  for (auto& [name, value] : table()) value = Value();
}

}  // namespace zelmo
