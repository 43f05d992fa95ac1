// The Windows program: the alarm on the Win32 backend.

#include "app/Zelmo.h"
#include "platform/win32/Win32Platform.h"

int main() {
  zelmo::win32::Win32Platform platform;
  return zelmo::runZelmo(zelmo::win32::Win32Platform::arguments(), platform.platform());
}
