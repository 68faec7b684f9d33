#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// A sound as packed (WAV or Ogg Vorbis), kept encoded; the audio layer decodes it when it plays. Length,
// frequency and channels are read from the file's header.
class AudioClip : public Asset {
public:
    static constexpr AssetType kType = AssetType::AudioClip;
    enum class Format { Wav, Ogg };

    AudioClip(std::string name, Format format, std::vector<std::uint8_t> bytes, int frequency, int channels,
              std::uint64_t samples);

    // Reads the header of a WAV or Ogg Vorbis file; null with the reason in error for anything else.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes,
                                                std::string& error);

    Format format() const { return format_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    std::uint64_t samples() const { return samples_; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }

protected:
    void ReleaseContents() override { std::vector<std::uint8_t>().swap(bytes_); }

private:
    Format format_;
    std::vector<std::uint8_t> bytes_;
    int frequency_;
    int channels_;
    std::uint64_t samples_;
};

}  // namespace platform
