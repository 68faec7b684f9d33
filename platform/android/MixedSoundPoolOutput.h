#pragma once

#include <functional>
#include <string>

#include "platform/android/SoundPoolOutput.h"
#include "platform/audio/SoundPoolPlayer.h"

namespace platform::android {

// Makes the phone's sound pool heard through the engine's mixer, under the device's ids. A one-shot that ends
// by itself is reported back to the device's pool.
class MixedSoundPoolOutput : public SoundPoolOutput {
public:
    // Finds the file of a pool path; by default under the streaming-assets folder, as it is, or with ".wav"
    // or
    // ".ogg" added.
    using PathResolver = platform::SoundPoolPlayer::PathResolver;
    explicit MixedSoundPoolOutput(PathResolver resolver = StreamingAssetsFile);

    void Preload(const std::string& path) override { player_.Preload(path); }
    void Unload(const std::string& path) override { player_.Unload(path); }
    void Play(int soundId, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void Pause(int soundId) override { player_.Pause(soundId); }
    void Resume(int soundId) override { player_.Resume(soundId); }
    void Stop(int soundId) override { player_.Stop(soundId); }
    void SetVolume(float volume) override { player_.SetVolume(volume); }
    void Release() override;

    static std::string StreamingAssetsFile(const std::string& path);

private:
    platform::SoundPoolPlayer player_;
};

}  // namespace platform::android
