/*
 * Feeds SDL's audio queue from the calling thread instead of a callback. Open starts the audio
 * subsystem, opens the device and queues a cushion of silence before playback begins; the
 * destructor undoes this in reverse order. Queue first checks how much is still waiting, drops the
 * backlog or refills the cushion as needed, and then adds the clamped samples.
 */
#include "platform/audio/AudioOutput.h"

#include <algorithm>

#include <SDL.h>

namespace platform {
namespace {

constexpr int kFrequency = 48000;
constexpr Uint16 kDeviceBufferFrames = 1024;
constexpr double kCushionSeconds = 0.05;
constexpr double kMaximumLatencySeconds = 0.25;

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = kDeviceBufferFrames;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = std::string("SDL audio device: ") + SDL_GetError();
        // Balances the SDL_InitSubSystem above, since no AudioOutput exists to do it in its
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::unique_ptr<AudioOutput> output(
        new AudioOutput(device, obtained.freq, channels, driver ? driver : ""));
    output->QueueSilence(static_cast<std::size_t>(kCushionSeconds * obtained.freq));
    // SDL opens devices paused; starting only now means the cushion is already there when playback
    // begins.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

AudioOutput::AudioOutput(unsigned device, int frequency, int channels, std::string driver)
    : device_(device), frequency_(frequency), channels_(channels), driver_(std::move(driver)) {}

AudioOutput::~AudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t AudioOutput::queuedFrames() const {
    // SDL counts bytes: 19200 bytes of stereo floats are 2400 frames.
    return SDL_GetQueuedAudioSize(device_) / (sizeof(float) * channels_);
}

void AudioOutput::QueueSilence(std::size_t frames) {
    scratch_.assign(frames * channels_, 0.0f);
    SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(scratch_.size() * sizeof(float)));
}

void AudioOutput::Queue(std::span<const float> samples) {
    const auto cushion = static_cast<std::size_t>(kCushionSeconds * frequency_);
    std::size_t queued = queuedFrames();
    // At 48000 Hz the limit is 12000 frames. Clearing sets the count to 0, so the cushion is put
    // back just below.
    if (queued > static_cast<std::size_t>(kMaximumLatencySeconds * frequency_)) {
        SDL_ClearQueuedAudio(device_);
        queued = 0;
    }
    // Ran dry (a stall, or the first frame): put the cushion back before the new sound.
    if (queued < cushion / 2) QueueSilence(cushion - queued);
    // The clamping needs a copy, as the caller's samples are read-only. SDL_QueueAudio copies in
    // turn, so scratch_ can be reused at once.
    scratch_.resize(samples.size());
    std::transform(samples.begin(), samples.end(), scratch_.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(scratch_.size() * sizeof(float)));
}

}  // namespace platform
