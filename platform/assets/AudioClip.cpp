/*
 * Recognises a sound by its first four bytes, reads frequency, channel count and length from its
 * header, and wraps the untouched bytes in a clip. FromBytes picks the WAV or the Vorbis reader;
 * both fill the same header struct or give a reason, which FromBytes prefixes with the sound's
 * name. No samples are kept decoded here.
 */
#include "platform/assets/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <optional>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace platform {
namespace {

// Filled by both readers; samples counts frames, so a stereo pair is one.
struct WaveHeader {
    int frequency = 0;
    int channels = 0;
    std::uint64_t samples = 0;
};

// The top byte is widened before the shift, since 0x80 or more shifted by 24 would reach the sign
// bit of an int.
std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The length test comes first, so a tag running past the end is a plain mismatch. The tag must
// have four characters.
bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Walks the RIFF chunks for "fmt " and "data"; every length is checked against the bytes that are there.
std::optional<WaveHeader> ReadWave(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!StartsWith(bytes, 0, "RIFF") || !StartsWith(bytes, 8, "WAVE")) {
        error = "not a WAV file";
        return std::nullopt;
    }
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    std::optional<std::uint64_t> dataSize;
    // The first chunk follows RIFF, the file length and WAVE, four bytes each.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t size = Le32(bytes.data() + at + 4);
        const std::size_t body = at + 8;
        if (StartsWith(bytes, at, "fmt ")) {
            // Sixteen bytes reach through the bits-per-sample field at offset 14. Stopping on a
            // shorter chunk leaves the format unset unless an earlier one was read.
            if (size < 16 || body + 16 > bytes.size()) break;
            channels = Le16(bytes.data() + body + 2);
            frequency = static_cast<int>(Le32(bytes.data() + body + 4));
            bitsPerSample = Le16(bytes.data() + body + 14);
        } else if (StartsWith(bytes, at, "data")) {
            // A declared size beyond the end of the file is cut to the bytes present, so a
            // truncated sound gets a shorter length instead of an error.
            dataSize = std::min<std::uint64_t>(size, bytes.size() - body);
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    // These checks keep the frame size below from being zero, and a positive frequency keeps
    // length() from dividing by zero. A rate too big for int turns negative and is refused too.
    if (channels <= 0 || frequency <= 0 || bitsPerSample <= 0 || bitsPerSample % 8 != 0 ||
        frequency > 1000000) {
        error = "WAV file without a usable format chunk";
        return std::nullopt;
    }
    if (!dataSize) {
        error = "WAV file without a data chunk";
        return std::nullopt;
    }
    // Stereo at 16 bits gives 2 * 2 = 4 bytes per frame, so 176400 data bytes are 44100 frames; an
    // incomplete last frame is dropped.
    const std::uint64_t frameBytes = std::uint64_t(channels) * (bitsPerSample / 8);
    return WaveHeader{frequency, channels, *dataSize / frameBytes};
}

std::optional<WaveHeader> ReadVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
    if (!vorbis) {
        error = "Ogg Vorbis stream could not be read (error " + std::to_string(code) + ")";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const unsigned samples = stb_vorbis_stream_length_in_samples(vorbis);
    // The info is a copy, so the decoder can be closed before the checks and no return path leaks
    // it.
    stb_vorbis_close(vorbis);
    if (info.channels <= 0 || info.sample_rate == 0) {
        error = "Ogg Vorbis stream without channels";
        return std::nullopt;
    }
    return WaveHeader{static_cast<int>(info.sample_rate), info.channels, samples};
}

}  // namespace

AudioClip::AudioClip(std::string name, Format format, std::vector<std::uint8_t> bytes, int frequency,
                     int channels, std::uint64_t samples)
    : Asset(kType, std::move(name)),
      format_(format),
      bytes_(std::move(bytes)),
      frequency_(frequency),
      channels_(channels),
      samples_(samples) {}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes,
                                                std::string& error) {
    const bool ogg = StartsWith(bytes, 0, "OggS");
    if (!ogg && !StartsWith(bytes, 0, "RIFF")) {
        error = "sound '" + name + "' is neither WAV nor Ogg Vorbis";
        return nullptr;
    }
    // Must precede ReadVorbis, which passes the size to the decoder as an int.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "sound '" + name + "' is too large";
        return nullptr;
    }
    std::string reason;
    auto header = ogg ? ReadVorbis(bytes, reason) : ReadWave(bytes, reason);
    if (!header) {
        error = "sound '" + name + "': " + reason;
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), ogg ? Format::Ogg : Format::Wav, std::move(bytes),
                                       header->frequency, header->channels, header->samples);
}

}  // namespace platform
