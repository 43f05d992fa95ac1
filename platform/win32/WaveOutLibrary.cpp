#include "platform/win32/WaveOutLibrary.h"

namespace zelmo::win32 {

namespace {

template <class Function>
bool find(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

const WaveOutLibrary* load() {
  static WaveOutLibrary functions;
  HMODULE library = LoadLibraryW(L"winmm.dll");
  if (!library) return nullptr;
  const bool found = find(library, "waveOutGetNumDevs", functions.getNumDevs) &&
                     find(library, "waveOutOpen", functions.open) &&
                     find(library, "waveOutPrepareHeader", functions.prepareHeader) &&
                     find(library, "waveOutWrite", functions.write) &&
                     find(library, "waveOutUnprepareHeader", functions.unprepareHeader) &&
                     find(library, "waveOutReset", functions.reset) &&
                     find(library, "waveOutClose", functions.close);
  return found ? &functions : nullptr;
}

}  // namespace

const WaveOutLibrary* waveOutLibrary() {
  static const WaveOutLibrary* const loaded = load();
  return loaded;
}

}  // namespace zelmo::win32
