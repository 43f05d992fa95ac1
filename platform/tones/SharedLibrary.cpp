#include "platform/tones/SharedLibrary.h"

#include <dlfcn.h>

namespace zelmo::tones {

// Global, so that the functions are found in the program's own scope; resolved at once, so
// that a library missing a function it needs fails here, not in the middle of a ringing. No
// name is no library (the loader would take it for the program itself).
SharedLibrary::SharedLibrary(const std::string& file)
    : handle_(file.empty() ? nullptr : ::dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL)) {}

void* SharedLibrary::address(const char* name) const {
  if (handle_ == nullptr) return nullptr;
  return ::dlsym(RTLD_DEFAULT, name);
}

}  // namespace zelmo::tones
