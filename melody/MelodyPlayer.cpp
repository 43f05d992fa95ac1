/*
 * Starts and stops playback sessions that share one item list and one current note.
 */
#include "melody/MelodyPlayer.h"

namespace zelmo {

void MelodyPlayer::start() {
  if (playing_) return;
  auto session = std::make_shared<PlaybackSession>(tones_, items_, note_);
  // Kept only if its thread started, so a later start() can try again.
  if (PlaybackSession::play(session)) playing_ = std::move(session);
}

void MelodyPlayer::stop() {
  if (!playing_) return;
  playing_->stop();
  playing_.reset();
}

}  // namespace zelmo
