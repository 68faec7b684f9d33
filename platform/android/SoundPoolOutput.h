#pragma once

#include <string>

namespace platform::android {

// Where the native sound pool is heard. The audio layer implements it over the mixer; without one the pool
// keeps its state (ids, volume, loaded paths) and stays silent, as on a muted phone.
class SoundPoolOutput {
public:
    virtual ~SoundPoolOutput() = default;
    virtual void Preload(const std::string& path) = 0;
    virtual void Unload(const std::string& path) = 0;
    virtual void Play(int soundId, const std::string& path, bool loop, float pitch, float pan,
                      float gain) = 0;
    virtual void Pause(int soundId) = 0;
    virtual void Resume(int soundId) = 0;
    virtual void Stop(int soundId) = 0;
    virtual void SetVolume(float volume) = 0;
    // The pool is released: every sound stops and every path is unloaded.
    virtual void Release() = 0;
};

}  // namespace platform::android
