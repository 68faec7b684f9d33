#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/android/SoundPoolOutput.h"

namespace platform::android {

// The native pool of short sounds: paths are preloaded, each play gets a new id (from 1), and one volume,
// clamped to 0..1, applies to all sounds. Playing a path that was not preloaded loads it first, as the
// phone's pool does. Unloading a path stops its sounds; ending the pool stops and unloads everything.
class NativeSoundPool {
public:
    struct Sound {
        std::string path;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        bool paused = false;
    };

    void SetOutput(std::unique_ptr<SoundPoolOutput> output);
    // Forgets every sound and path and the volume (the output, if any, is released and kept).
    void Reset();

    // A list of paths, each followed by "," (empty pieces are skipped).
    void Preload(const std::string& paths);
    void Unload(const std::string& path);
    // The new sound's id; 0 (nothing played) for an empty path.
    int Play(const std::string& path, bool loop, float pitch, float pan, float gain);
    void Pause(int soundId);
    void Resume(int soundId);
    void Stop(int soundId);
    void PauseAll();
    void ResumeAll();
    void StopAll();
    void SetVolume(float volume);
    void SetAudioFocus(bool hasFocus) { audioFocus_ = hasFocus; }
    void End();
    // The output reports a one-shot sound that played to its end.
    void Finished(int soundId) { sounds_.erase(soundId); }

    float volume() const { return volume_; }
    bool audioFocus() const { return audioFocus_; }
    const std::set<std::string>& loadedPaths() const { return loaded_; }
    const std::map<int, Sound>& sounds() const { return sounds_; }

private:
    void Load(const std::string& path);

    std::unique_ptr<SoundPoolOutput> output_;
    std::set<std::string> loaded_;
    std::map<int, Sound> sounds_;
    int nextId_ = 1;
    float volume_ = 1.0f;
    bool audioFocus_ = true;
};

}  // namespace platform::android
