/*
 * Builds a whole WAV file in memory: a 44-byte header followed by the samples, with every number
 * written low byte first through Little.
 */
#include "tools/sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sounds {
namespace {

void Text(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void Little(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Text(out, "RIFF");
    // This size leaves out the 8 bytes up to and including itself: 100 samples make 200 data
    // bytes, a size of 236 and a file of 244.
    Little(out, 36 + dataBytes, 4);
    Text(out, "WAVE");
    Text(out, "fmt ");
    Little(out, 16, 4);
    Little(out, 1, 2);  // PCM
    Little(out, kChannels, 2);
    Little(out, static_cast<std::uint32_t>(sampleRate), 4);
    Little(out, static_cast<std::uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
    Little(out, kChannels * kBytesPerSample, 2);
    Little(out, 8 * kBytesPerSample, 2);
    Text(out, "data");
    Little(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first because a larger value would not fit 16 bits. 0.5 becomes 16384 and
        // -1 becomes -32767; the unsigned cast below keeps the bit pattern.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Little(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace sounds
