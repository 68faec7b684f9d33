#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Samples as the mixer reads them: 32-bit floats, interleaved by channel, at the file's own frequency.
struct DecodedAudio {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;
};

// Decodes the bytes of a WAV file (every encoding SDL reads: PCM, float, ADPCM, a-law, mu-law) or of an Ogg
// Vorbis file. None, with the reason in `error`, for anything else or a damaged file.
std::optional<DecodedAudio> DecodeAudio(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace platform
