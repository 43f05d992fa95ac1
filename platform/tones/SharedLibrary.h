#pragma once
// A system library opened when it is first needed rather than at the program's start: the
// sound libraries, and the codecs that the sound server's client library brings with it,
// would cost memory and start time in every run, while only a ringing uses them. A library
// that is not installed is a sound device that is not there.

#include <string>

namespace zelmo::tones {

class SharedLibrary {
 public:
  // Opens the file (a soname such as "libasound.so.2"); it stays open for the run, as a
  // player thread may still be inside it when the program ends.
  explicit SharedLibrary(const std::string& file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool isOpen() const { return handle_ != nullptr; }

  // Puts the named function into the pointer; false (and a null pointer) where the library
  // is not open or has no such function. Found as the dynamic linker finds a function
  // linked into the program, so that one the program defines itself comes first.
  template <class Function>
  bool find(const char* name, Function*& function) const {
    function = reinterpret_cast<Function*>(address(name));
    return function != nullptr;
  }

 private:
  void* address(const char* name) const;

  void* handle_ = nullptr;
};

}  // namespace zelmo::tones
