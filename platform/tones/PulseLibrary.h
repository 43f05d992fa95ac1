#pragma once
// The functions of the sound server's client library (libpulse) that the tone device
// calls, found in it when a ringing first asks for them.

#include <pulse/pulseaudio.h>

namespace zelmo::tones {

// Each member is the function pa_<member>.
// clang-format off
#define ZELMO_PULSE_FUNCTIONS(F) \
  F(mainloop_new) F(mainloop_free) F(mainloop_wakeup) F(mainloop_get_api) \
  F(mainloop_prepare) F(mainloop_poll) F(mainloop_dispatch) F(mainloop_iterate) \
  F(proplist_new) F(proplist_sets) F(proplist_free) F(context_new_with_proplist) \
  F(context_connect) F(context_get_state) F(context_disconnect) F(context_unref) \
  F(stream_new_with_proplist) F(stream_connect_playback) F(stream_get_state) \
  F(stream_writable_size) F(stream_write) F(stream_flush) F(stream_drain) \
  F(stream_disconnect) F(stream_unref) F(operation_get_state) F(operation_unref)
// clang-format on

struct PulseLibrary {
#define ZELMO_PULSE_FUNCTION(name) decltype(&::pa_##name) name = nullptr;
  ZELMO_PULSE_FUNCTIONS(ZELMO_PULSE_FUNCTION)
#undef ZELMO_PULSE_FUNCTION
};

// The library's functions, or nullptr when libpulse is not installed or lacks any of
// them. Opened at the first call, once for the run; for the player thread.
const PulseLibrary* pulseLibrary();

}  // namespace zelmo::tones
