#pragma once
// Private to engine/audio: magnitude spectrum of a block of samples under a Blackman-Harris window.

namespace engine::audio_detail {

// samples holds 2 * bins values; writes bins magnitudes, bin k at k / (2 * bins) of the sample
// rate. |X_k| is divided by the window's sum, so a sine of amplitude A centred on a bin gives A/2.
// bins must be a power of two of at least 2. Reuses per-thread plans: safe on any thread.
void WindowedSpectrum(const float* samples, int bins, float* out);

}  // namespace engine::audio_detail
