#pragma once
// Tones on the PC speaker through the Linux input device named "PC Speaker": a tone is an
// EV_SND/SND_TONE event with the frequency, timed here, and ended by one with 0. Access
// to the device is granted by the system (a udev rule), never by raised privileges.

#include <memory>
#include <string>

#include "platform/Tones.h"

namespace zelmo::tones {

class PcSpeakerToneDevice : public platform::ToneDevice {
 public:
  // The speaker's event device under inputDir (its by-path link, else the event device
  // that names itself "PC Speaker"); empty when there is none.
  static std::string find(const std::string& inputDir = "/dev/input");
  // The tones that the speaker's timer makes: 21 to 32766 Hz; others are silent waits.
  static bool canSound(int hz) { return hz > 20 && hz < 32767; }

  explicit PcSpeakerToneDevice(std::string path) : path_(std::move(path)) {}

  // A session on the speaker, or nullptr when the device cannot be opened for writing.
  std::unique_ptr<platform::ToneSession> tryOpen(const platform::StopSignal& stop) const;
  // Returns at once: the session opens the speaker as tryOpen does at its first tone,
  // and waits in silence without one.
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;

 private:
  std::string path_;
};

}  // namespace zelmo::tones
