// The sound libraries opened at the first ringing: a library or a function that is not
// there is told apart from one that is, which the tone devices take as no device.

#include <gtest/gtest.h>

#include "platform/tones/AlsaLibrary.h"
#include "platform/tones/PulseLibrary.h"
#include "platform/tones/SharedLibrary.h"

namespace zelmo::tones {
namespace {

TEST(SharedLibrary, FindsTheFunctionsOfAnInstalledLibraryAndNothingElse) {
  const struct {
    const char* file;
    const char* function;
    bool open;
    bool found;
  } cases[] = {
      {"libm.so.6", "cos", true, true},
      {"libm.so.6", "zelmo_no_such_function", true, false},
      {"libzelmo-not-installed.so.1", "cos", false, false},
      {"", "cos", false, false},
  };
  for (const auto& c : cases) {
    const SharedLibrary library(c.file);
    EXPECT_EQ(library.isOpen(), c.open) << c.file;
    double (*function)(double) = [](double) { return 2.0; };
    EXPECT_EQ(library.find(c.function, function), c.found) << c.file << " " << c.function;
    EXPECT_EQ(function != nullptr, c.found) << c.file << " " << c.function;
    if (c.found) {
      EXPECT_DOUBLE_EQ(function(0.0), 1.0);
    }
  }
}

// Both are installed where the program is built; every function the devices call is there.
TEST(SharedLibrary, TheSoundLibrariesHaveEveryFunctionTheDevicesCall) {
  ASSERT_NE(pulseLibrary(), nullptr);
  EXPECT_NE(pulseLibrary()->stream_flush, nullptr);
  EXPECT_EQ(pulseLibrary(), pulseLibrary()) << "opened once";
  ASSERT_NE(alsaLibrary(), nullptr);
  EXPECT_NE(alsaLibrary()->pcm_writei, nullptr);
}

}  // namespace
}  // namespace zelmo::tones
