#pragma once
// The note for a file that is there and is not read (too large, no memory for it): one line
// on the standard error output, said once for each file, as the settings file is read at
// start and again at closing. Any thread may say it.

#include <string>

namespace zelmo::platform {

void sayNotRead(const std::string& path, const char* why);

}  // namespace zelmo::platform
