#pragma once
// The Exec line of a desktop entry, read as a launcher reads it.

#include <optional>
#include <string>
#include <vector>

namespace zelmo::testing {

// The arguments of an Exec value as a launcher reads them: the string escapes first, then
// the quoting of the Exec key, then "%%". None when the value breaks the rules.
inline std::optional<std::vector<std::string>> execArguments(const std::string& value) {
  std::string exec;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      exec += value[i];
      continue;
    }
    if (++i == value.size()) return std::nullopt;
    const std::string from = "sntr\\", to = " \n\t\r\\";
    const size_t escape = from.find(value[i]);
    if (escape == std::string::npos) return std::nullopt;
    exec += to[escape];
  }
  const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
  std::vector<std::string> arguments;
  for (size_t i = 0; i < exec.size();) {
    if (exec[i] == ' ') {
      ++i;
      continue;
    }
    std::string argument;
    if (exec[i] == '"') {
      for (++i; i < exec.size() && exec[i] != '"'; ++i) {
        if (exec[i] == '\\') {
          if (++i == exec.size() || std::string("\"`$\\").find(exec[i]) == std::string::npos)
            return std::nullopt;
        } else if (std::string("`$").find(exec[i]) != std::string::npos) {
          return std::nullopt;
        }
        argument += exec[i];
      }
      if (i++ == exec.size()) return std::nullopt;
    } else {
      for (; i < exec.size() && exec[i] != ' '; ++i) {
        if (reserved.find(exec[i]) != std::string::npos) return std::nullopt;
        argument += exec[i];
      }
    }
    std::string unpercented;
    for (size_t j = 0; j < argument.size(); ++j) {
      if (argument[j] == '%' && (++j == argument.size() || argument[j] != '%')) return std::nullopt;
      unpercented += argument[j];
    }
    arguments.push_back(unpercented);
  }
  return arguments;
}

inline std::string execLine(const std::string& entry) {
  const size_t begin = entry.find("\nExec=");
  if (begin == std::string::npos) return {};
  const size_t end = entry.find('\n', begin + 1);
  return entry.substr(begin + 6, end - begin - 6);
}

}  // namespace zelmo::testing
