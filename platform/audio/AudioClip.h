#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound ready to be mixed: float samples interleaved by channel at the clip's own frequency. A clip does
// not change once made, so any number of voices may play it at once; its samples live as long as a voice holds
// the clip, also after its package was unloaded.
class AudioClip : public Asset {
public:
    static constexpr AssetType kType = AssetType::AudioClip;

    // Decodes the bytes of a WAV or Ogg Vorbis file. Bytes that cannot be decoded still make a clip, in the
    // Failed state, without samples and with the reason in loadError(); playing it is silent.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::uint8_t> bytes);
    // A clip from samples interleaved by channel; an incomplete last frame is dropped. Throws
    // std::invalid_argument for fewer than one channel or a frequency below 1 Hz.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample for each channel).
    std::uint64_t samples() const { return frames_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(double(frames_) / frequency_) : 0.0f; }
    AudioDataLoadState loadState() const { return loadState_; }
    const std::string& loadError() const { return loadError_; }

    // Interleaved by channel.
    const std::vector<float>& data() const { return samples_; }
    // The sample of a channel in a frame; channels past the clip's last read as its last.
    float Sample(std::uint64_t frame, int channel) const {
        return samples_[frame * channels_ + (channel < channels_ ? channel : channels_ - 1)];
    }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    int channels_;
    int frequency_;
    std::vector<float> samples_;
    std::uint64_t frames_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
    std::string loadError_;
};

}  // namespace platform
