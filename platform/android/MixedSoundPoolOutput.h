#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/android/SoundPoolOutput.h"
#include "platform/audio/NativeSoundPool.h"

namespace platform::android {

// Makes the phone's sound pool heard through the engine's mixer. The pool's ids are the device's own; the
// mixer's ids are kept beside them. A one-shot that ends by itself is reported back to the device's pool.
class MixedSoundPoolOutput : public SoundPoolOutput {
public:
    // Finds the file of a pool path; by default under the streaming-assets folder, as it is, or with ".wav" or
    // ".ogg" added.
    using PathResolver = platform::NativeSoundPool::PathResolver;
    explicit MixedSoundPoolOutput(PathResolver resolver = StreamingAssetsFile);

    void Preload(const std::string& path) override { mixer_.Preload(path); }
    void Unload(const std::string& path) override { mixer_.Unload(path); }
    void Play(int soundId, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void Pause(int soundId) override;
    void Resume(int soundId) override;
    void Stop(int soundId) override;
    void SetVolume(float volume) override { mixer_.SetVolume(volume); }
    void Release() override;

    static std::string StreamingAssetsFile(const std::string& path);

private:
    int MixerId(int soundId) const;

    platform::NativeSoundPool mixer_;
    std::map<int, int> mixerIds_;  // device id to mixer id
};

}  // namespace platform::android
