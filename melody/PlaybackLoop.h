#pragma once
// Starts and stops the playing of the melody for the player's inputs, on the window
// thread, and never waits for the player thread: Stop raises the stop of the running
// session and returns at once, so a sound device that hangs can never freeze the window.
// At most one session plays at a time; a stopped one may still be held by its device
// while a new one plays on a fresh tone session.

#include <memory>

#include "components/platform/Tones.h"
#include "melody/ItemList.h"
#include "melody/PlaybackSession.h"
#include "melody/SharedNote.h"

namespace zelmo {

class PlaybackLoop {
 public:
  PlaybackLoop(platform::ToneDevice& tones, std::shared_ptr<const ItemList> items);
  // Stops a playing session; its thread ends on its own.
  ~PlaybackLoop();
  PlaybackLoop(const PlaybackLoop&) = delete;
  PlaybackLoop& operator=(const PlaybackLoop&) = delete;

  // Starts a session unless one is playing; a playing one goes on undisturbed.
  void start();
  // Ends the playing at once, in the middle of a tone or a wait too.
  void stop();

 private:
  platform::ToneDevice& tones_;
  std::shared_ptr<const ItemList> items_;
  std::shared_ptr<SharedNote> note_ = std::make_shared<SharedNote>();
  std::shared_ptr<PlaybackSession> playing_;
};

}  // namespace zelmo
