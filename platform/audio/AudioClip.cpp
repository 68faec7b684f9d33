/*
 * Builds clips from encoded bytes or from ready samples; both ways end in the private constructor,
 * which trims the data to whole frames. The load state and error are set before a clip is handed
 * out, and nothing here alters it afterwards.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/audio/AudioDecoder.h"

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : Asset(kType, std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {
    // Seven samples in two channels give 3 frames, and the resize drops the seventh. The channel
    // count divides here, so it must not be 0; both factories pass at least 1.
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
    samples_.resize(frames_ * channels_);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    if (auto decoded = DecodeAudio(bytes, error))
        return Create(std::move(name), decoded->channels, decoded->frequency, std::move(decoded->samples));
    Log::Warning("The sound '" + name + "' cannot be loaded: " + error + ".");
    // Create would throw for frequency 0, so the constructor is called directly; length() answers
    // 0 for such a clip.
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), 1, 0, {}));
    clip->loadState_ = AudioDataLoadState::Failed;
    clip->loadError_ = std::move(error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    if (channels < 1) throw std::invalid_argument("an audio clip needs at least one channel");
    if (frequency < 1) throw std::invalid_argument("an audio clip needs a frequency of at least 1 Hz");
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

}  // namespace platform
