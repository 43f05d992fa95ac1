#pragma once
// One playing of the melody, from a Start to its Stop, on a player thread of its own: a
// 100 ms pause, then a pass over the item list, again, until it is stopped. The thread
// owns the session, and the session owns or shares all the thread touches (its
// stop signal, its tone session, the item list, the current note), so the player can
// stop it and forget it: a device that holds the thread for ever holds only that.

#include <memory>

#include "melody/ItemList.h"
#include "melody/SharedNote.h"
#include "platform/Tones.h"

namespace zelmo {

class PlaybackSession {
 public:
  // Opens the tone session at once (the device itself is reached on the player thread).
  PlaybackSession(platform::ToneDevice& tones, std::shared_ptr<const ItemList> items,
                  std::shared_ptr<SharedNote> note);

  // Starts the player thread, which keeps the session until it ends; false when no thread
  // could be had (the alarm then stays silent, as without a device).
  static bool play(const std::shared_ptr<PlaybackSession>& session);
  // Returns at once; the thread ends when the device lets it go.
  void stop() { stop_.raise(); }

 private:
  void run();
  void playPass();

  platform::StopSignal stop_;  // outlives the tone session, which waits on it
  std::unique_ptr<platform::ToneSession> tones_;
  std::shared_ptr<const ItemList> items_;
  std::shared_ptr<SharedNote> note_;
};

}  // namespace zelmo
