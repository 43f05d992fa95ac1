#pragma once
// The note for a file that is there and is not read (too large, no memory for it): one line
// on the standard error output, said once for each file, as the settings file is read at
// start and again at closing. Any thread may say it.

#include <string>

namespace zelmo::platform {

// The reasons that are worth a word when a file is read only to be shown or used: a missing
// or locked file, or a directory of that name, is simply no file there.
inline constexpr const char* kTooLarge = "it is larger than 16 MB";
inline constexpr const char* kNoMemory = "there is not enough memory for it";

void sayNotRead(const std::string& path, const std::string& why);

}  // namespace zelmo::platform
