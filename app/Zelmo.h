#pragma once
// The program: the information box for "/ih", or the alarm window until it is closed.

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zelmo {

// arguments: the command-line arguments after the program name. Returns the exit code.
int runZelmo(const std::vector<std::string>& arguments, platform::Platform& platform);

}  // namespace zelmo
