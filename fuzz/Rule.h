#pragma once
// A rule the fuzzed functions must keep: a broken rule ends the run as a crash does, with the
// input that broke it saved by the fuzzer.

#include <cstdio>
#include <cstdlib>

#define ZELMO_RULE(condition)                                                             \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "rule broken at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (false)
