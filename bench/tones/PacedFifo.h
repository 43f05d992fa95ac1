#pragma once
// A FIFO read at the pace of a sound card (96 000 bytes per second for 48 kHz mono 16-bit)
// for ALSA's file plugin to write into: with the pipe shrunk to one page the writer
// blocks as it would on a device. Bytes that are not there when due are skipped, as a
// card plays silence on an underrun, so the reader keeps its own clock. It can be paused.

#include <atomic>
#include <string>
#include <thread>

namespace zelmo::tones::bench {

class PacedFifo {
 public:
  PacedFifo(std::string path, long long bytesPerSecond);
  ~PacedFifo();
  PacedFifo(const PacedFifo&) = delete;
  PacedFifo& operator=(const PacedFifo&) = delete;

  bool ready() const { return fd_ >= 0; }
  // A reader that stops reading, as a hung sound server: the writer blocks for as long.
  // What falls due meanwhile is skipped, so the pace goes on from the resume.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }

 private:
  void consume();

  std::string path_;
  long long bytesPerSecond_;
  int fd_ = -1;
  std::atomic<bool> done_{false};
  std::atomic<bool> paused_{false};
  std::thread reader_;
};

}  // namespace zelmo::tones::bench
