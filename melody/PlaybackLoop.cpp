/*
 * Runs one session at a time and hands each the same current note, so a new one continues from
 * where the last left it.
 */
#include "melody/PlaybackLoop.h"

namespace zelmo {

PlaybackLoop::PlaybackLoop(platform::ToneDevice& tones, std::shared_ptr<const ItemList> items)
    : tones_(tones), items_(std::move(items)) {}

PlaybackLoop::~PlaybackLoop() {
  stop();
}

void PlaybackLoop::start() {
  if (playing_) return;
  auto session = std::make_shared<PlaybackSession>(tones_, items_, note_);
  if (PlaybackSession::play(session)) playing_ = std::move(session);
}

void PlaybackLoop::stop() {
  if (!playing_) return;
  playing_->stop();
  // Drops only this reference; the player thread holds its own until run() returns.
  playing_.reset();
}

}  // namespace zelmo
