#pragma once
// ALSA reads its configuration once per process, so each test that plays through ALSA
// does it in a child process whose ALSA_CONFIG_PATH names a configuration of the test's
// own, set before the child's first ALSA call. The parent never calls ALSA itself.

#include <functional>
#include <string>

namespace zelmo::tones::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

// "default" writes a WAV file (or into a FIFO) through the file plugin, unpaced.
std::string captureConfig(const std::string& capturePath);
// "default" opens but every write into it fails, as a device lost while playing.
std::string failingDeviceConfig();
// "default" is a sound card that is not there, as on a machine without one.
std::string missingCardConfig();

// Runs body in a child process with the given ALSA configuration; returns its exit code,
// or -1 when it did not exit normally.
int runWithAlsaConfig(const ScratchDir& dir, const std::string& config,
                      const std::function<int()>& body);

}  // namespace zelmo::tones::testing
