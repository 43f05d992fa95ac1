#pragma once
// The melody player: keeps the note texts of all melodies, prepares the chosen one as its
// items and plays them through the tone device, over and over, on a player thread, until it
// is stopped. It is told what to do on the window thread and never waits there for the
// player thread: stop() raises the stop of the playing session and returns at once, so a
// sound device that hangs can never freeze the window.

#include <memory>
#include <string_view>

#include "melody/ItemList.h"
#include "melody/MelodyStore.h"
#include "melody/PlaybackSession.h"
#include "melody/SharedNote.h"
#include "platform/Tones.h"

namespace zelmo {

class MelodyPlayer {
 public:
  explicit MelodyPlayer(platform::ToneDevice& tones) : tones_(tones) {}
  // Stops a playing session; its thread ends on its own.
  ~MelodyPlayer() { stop(); }
  MelodyPlayer(const MelodyPlayer&) = delete;
  MelodyPlayer& operator=(const MelodyPlayer&) = delete;

  // A new last melody of the store.
  void addMelody(std::string_view notes) { store_.add(notes); }
  // The melody of that index becomes the one played; an index outside the store leaves
  // nothing to play. A pass that is playing goes on at its next position in the new items.
  void prepare(int index) { items_->replace(prepareItems(store_.entry(index))); }
  // Starts playing unless a session is playing; a playing one goes on undisturbed.
  void start();
  // Ends the playing at once, in the middle of a tone or a wait too.
  void stop();

 private:
  platform::ToneDevice& tones_;
  MelodyStore store_;
  // Shared with the player thread, which may outlive the player when a device holds it.
  std::shared_ptr<ItemList> items_ = std::make_shared<ItemList>();
  std::shared_ptr<SharedNote> note_ = std::make_shared<SharedNote>();
  // At most one session plays; a stopped one may still be held by its device while a new
  // one plays on a fresh tone session.
  std::shared_ptr<PlaybackSession> playing_;
};

}  // namespace zelmo
