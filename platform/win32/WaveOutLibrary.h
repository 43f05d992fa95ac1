#pragma once
// The system's wave output functions, loaded from winmm.dll at the first ringing rather
// than at start: the library brings the audio compression drivers and COM with it, which a
// program that has not rung yet does not need.

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

struct WaveOutLibrary {
  decltype(&::waveOutGetNumDevs) getNumDevs = nullptr;
  decltype(&::waveOutOpen) open = nullptr;
  decltype(&::waveOutPrepareHeader) prepareHeader = nullptr;
  decltype(&::waveOutWrite) write = nullptr;
  decltype(&::waveOutUnprepareHeader) unprepareHeader = nullptr;
  decltype(&::waveOutReset) reset = nullptr;
  decltype(&::waveOutClose) close = nullptr;
};

// Loaded once, on whichever thread asks first, and kept for the program's life; null when
// the library or one of its functions is missing, which is a device that does not open.
const WaveOutLibrary* waveOutLibrary();

}  // namespace zelmo::win32
