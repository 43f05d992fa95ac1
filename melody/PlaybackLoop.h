#pragma once
// The melody played over and over on a player thread of its own: a 100 ms pause, then a
// pass over the item list, again, until it is stopped. At most one runs at a time.

#include <thread>

#include "components/platform/Tones.h"
#include "melody/CurrentNote.h"
#include "melody/ItemList.h"

namespace zelmo {

class PlaybackLoop {
 public:
  PlaybackLoop(platform::ToneDevice& tones, const ItemList& items);
  ~PlaybackLoop();
  PlaybackLoop(const PlaybackLoop&) = delete;
  PlaybackLoop& operator=(const PlaybackLoop&) = delete;

  // Starts the player thread unless it is running; a running loop goes on undisturbed.
  void start();
  // Ends the loop at once, in the middle of a tone or a wait too, and returns only
  // when the player thread has finished.
  void stop();

 private:
  void run();
  void playPass(platform::ToneSession& session);

  platform::ToneDevice& tones_;
  const ItemList& items_;
  platform::StopSignal stop_;
  CurrentNote note_;  // the player thread's alone; Stop joins before a new thread takes it
  std::thread thread_;
};

}  // namespace zelmo
