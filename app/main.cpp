// The Linux program: the alarm on the Qt backend.

#include <string>
#include <vector>

#include "app/Zelmo.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  int status = 0;
  {
    zelmo::qt::QtPlatform platform(argc > 0 ? argv[0] : nullptr);
    status = zelmo::runZelmo(arguments, platform.platform());
  }
  return zelmo::qt::QtPlatform::end(status);
}
