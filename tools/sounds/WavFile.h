#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

// A mono 16-bit PCM WAV file of the samples (clamped to -1..1).
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace sounds
