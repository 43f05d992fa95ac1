/*
 * Builds small ALSA configurations and runs a test body under one of them in a forked child. The
 * scratch directory holds the configuration and the files the body writes, so it must outlive the
 * run. The parent waits for the child and passes its exit code on.
 */
#include "tests/tones/AlsaChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zelmo::tones::testing {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelmo-tones-XXXXXX").string();
  // mkdtemp fills in the X's in place; if it fails, dir_ stays empty and the destructor removes
  // nothing.
  if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string captureConfig(const std::string& capturePath) {
  return "pcm.!default { type file slave.pcm \"nulldev\" file \"" + capturePath +
         "\" format \"wav\" }\n"
         "pcm.nulldev { type null }\n";
}

std::string failingDeviceConfig() {
  return "pcm.!default { type file slave.pcm \"nulldev\" file \"/dev/full\" format \"raw\" }\n"
         "pcm.nulldev { type null }\n";
}

std::string missingCardConfig() {
  return "pcm.!default { type hw card 99 device 0 }\n";
}

int runWithAlsaConfig(const ScratchDir& dir, const std::string& config,
                      const std::function<int()>& body) {
  const std::string configPath = dir.path("asound.conf");
  std::ofstream(configPath) << config;
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("ALSA_CONFIG_PATH", configPath.c_str(), 1);
    // No sound server for the child: the system device goes on to ALSA.
    ::setenv("PULSE_SERVER", ("unix:" + dir.path("no-server")).c_str(), 1);
    // A body that throws leaves this 100, so it cannot pass for success.
    int code = 100;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  // A child killed by a signal counts as -1 too.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace zelmo::tones::testing
