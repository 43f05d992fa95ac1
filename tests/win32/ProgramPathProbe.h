#pragma once
// The test program started as a probe of the program path: it writes what it takes for its
// own path, as Windows-1251 text, into the file named after the flag.

namespace zelmo::win32 {

inline constexpr wchar_t kProgramPathProbe[] = L"--program-path-into";

}  // namespace zelmo::win32
