// The Win32 backend's tests; started with the probe flag, the program names itself instead.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/win32/Win32Desktop.h"
#include "platform/win32/WinApi.h"
#include "tests/win32/ProgramPathProbe.h"

int main(int argc, char** argv) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words && count == 3 && std::wstring(words[1]) == zelmo::win32::kProgramPathProbe) {
    std::ofstream(words[2], std::ios::binary) << zelmo::win32::programFilePath();
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
