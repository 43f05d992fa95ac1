#pragma once
// The functions of ALSA's library (libasound) that the tone device calls, found in it when
// a ringing first asks for them.

#include <alsa/asoundlib.h>

namespace zelmo::tones {

// Each member is the function snd_<member>.
// clang-format off
#define ZELMO_ALSA_FUNCTIONS(F) \
  F(lib_error_set_handler) F(pcm_open) F(pcm_close) F(pcm_prepare) F(pcm_drop) F(pcm_drain) \
  F(pcm_writei) F(pcm_state) F(pcm_recover) F(pcm_poll_descriptors_count) \
  F(pcm_poll_descriptors) F(pcm_poll_descriptors_revents) F(pcm_get_params) \
  F(pcm_hw_params_sizeof) F(pcm_hw_params_any) F(pcm_hw_params_set_rate_resample) \
  F(pcm_hw_params_set_access) F(pcm_hw_params_set_format) F(pcm_hw_params_set_channels) \
  F(pcm_hw_params_set_rate_near) F(pcm_hw_params_set_period_size_near) \
  F(pcm_hw_params_set_buffer_size_near) F(pcm_hw_params) F(pcm_hw_params_get_rate) \
  F(pcm_hw_params_get_period_size) F(pcm_sw_params_sizeof) F(pcm_sw_params_current) \
  F(pcm_sw_params_set_start_threshold) F(pcm_sw_params_set_avail_min) F(pcm_sw_params)
// clang-format on

struct AlsaLibrary {
#define ZELMO_ALSA_FUNCTION(name) decltype(&::snd_##name) name = nullptr;
  ZELMO_ALSA_FUNCTIONS(ZELMO_ALSA_FUNCTION)
#undef ZELMO_ALSA_FUNCTION
};

// The library's functions, or nullptr when libasound is not installed or lacks any of
// them. Opened at the first call, once for the run; for the player thread.
const AlsaLibrary* alsaLibrary();

}  // namespace zelmo::tones
