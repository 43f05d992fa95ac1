#include "melody/PlaybackSession.h"

#include <system_error>
#include <thread>

namespace zelmo {

namespace {
constexpr int kPauseBeforePassMs = 100;
}

PlaybackSession::PlaybackSession(platform::ToneDevice& tones, std::shared_ptr<const ItemList> items,
                                 std::shared_ptr<SharedNote> note)
    : tones_(tones.open(stop_)), items_(std::move(items)), note_(std::move(note)) {}

bool PlaybackSession::play(const std::shared_ptr<PlaybackSession>& session) {
  try {
    // Detached, as a device may hold it for ever, also past the end of the program: it
    // touches the session it owns (the tone session, the items, the note and the report of
    // a silent device are owned or shared by it), the sound libraries, and of the program's
    // statics only once flags, whose destruction does nothing.
    std::thread([session] { session->run(); }).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void PlaybackSession::run() {
  while (!stop_.isRaised()) {
    tones_->sleep(kPauseBeforePassMs);
    playPass();
  }
  // Released here, on the player thread, as closing a device may block too.
  tones_.reset();
}

void PlaybackSession::playPass() {
  // Each position is read anew, so a melody prepared meanwhile goes on at the next one.
  for (size_t position = 0; !stop_.isRaised(); ++position) {
    const std::optional<MelodyItem> item = items_->at(position);
    if (!item) return;
    const std::optional<Tone> tone = note_->toneOf(*item, stop_);
    if (!tone) return;
    if (tone->hz == 0) {
      tones_->sleep(tone->ms);
    } else {
      tones_->beep(tone->hz, tone->ms);
    }
  }
}

}  // namespace zelmo
