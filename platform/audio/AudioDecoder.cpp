/*
 * Turns a sound file held in memory into interleaved floats. DecodeAudio picks the decoder by the
 * leading bytes, and each decoder copies its library's output into a DecodedAudio. The library's
 * buffer is held by a unique_ptr, so early returns free it too. Failures the libraries report come
 * back as an error text and an empty optional.
 */
#include "platform/audio/AudioDecoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace platform {
namespace {

// False when fewer than four bytes remain at `at`, so short input is not read past its end.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

std::optional<DecodedAudio> DecodeWave(std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw itself, whether or not the loading succeeds.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        error = std::string("WAV file could not be read: ") + SDL_GetError();
        return std::nullopt;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(buffer, &SDL_FreeWAV);
    SDL_AudioCVT cvt;
    // Channels and frequency are the same on both sides, so only the sample format changes;
    // resampling is left to the mixer.
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, wav.channels,
                          wav.freq) < 0) {
        error = std::string("WAV samples cannot be converted: ") + SDL_GetError();
        return std::nullopt;
    }
    // The conversion works in place in a buffer large enough for its widest step.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = std::string("WAV samples cannot be converted: ") + SDL_GetError();
        return std::nullopt;
    }
    // len_cvt is the size after a conversion; data already in float keeps its loaded length. 4000
    // bytes of 16-bit stereo become 8000 bytes, which is 1000 frames.
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    const std::size_t frames = converted / sizeof(float) / wav.channels;
    DecodedAudio audio{wav.channels, wav.freq, std::vector<float>(frames * wav.channels)};
    std::memcpy(audio.samples.data(), work.data(), audio.samples.size() * sizeof(float));
    return audio;
}

std::optional<DecodedAudio> DecodeVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
    int channels = 0;
    int frequency = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                                &frequency, &output);
    // On failure output is still null, and freeing null does nothing.
    std::unique_ptr<short, decltype(&std::free)> owned(output, &std::free);
    if (frames < 0 || channels <= 0 || frequency <= 0) {
        error = "Ogg Vorbis stream could not be decoded";
        return std::nullopt;
    }
    DecodedAudio audio{channels, frequency, std::vector<float>(static_cast<std::size_t>(frames) * channels)};
    // -32768 becomes -1.0 and 16384 becomes 0.5.
    for (std::size_t i = 0; i < audio.samples.size(); ++i) audio.samples[i] = output[i] / 32768.0f;
    return audio;
}

}  // namespace

std::optional<DecodedAudio> DecodeAudio(std::span<const std::uint8_t> bytes, std::string& error) {
    // Both decoders pass the size on as an int, which a larger value would not fit.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the sound file is too large";
        return std::nullopt;
    }
    if (HasTag(bytes, 0, "OggS")) return DecodeVorbis(bytes, error);
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) return DecodeWave(bytes, error);
    error = "neither a WAV nor an Ogg Vorbis file";
    return std::nullopt;
}

}  // namespace platform
