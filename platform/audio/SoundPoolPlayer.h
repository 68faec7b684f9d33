#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace platform {

// Makes the phone's pool of short sounds (platform::android::NativeSoundPool, which keeps their ids and
// state) heard through the engine's mixer, outside the engine's listener (its volume and pause do not reach
// it). Paths are the pool's own names; the resolver turns one into the file that holds the sound. Sounds go
// by the pool's ids; one volume multiplies every sound's gain, also of sounds already playing.
class SoundPoolPlayer {
public:
    // The file of a pool path, or "" when there is none.
    using PathResolver = std::function<std::string(const std::string& path)>;
    // Told the id of a sound that played to its end by itself.
    using FinishedHandler = std::function<void(int soundId)>;

    explicit SoundPoolPlayer(PathResolver resolver);
    ~SoundPoolPlayer();
    SoundPoolPlayer(const SoundPoolPlayer&) = delete;
    SoundPoolPlayer& operator=(const SoundPoolPlayer&) = delete;

    void SetFinishedHandler(FinishedHandler handler) { finished_ = std::move(handler); }

    // Reads and decodes the sound once; false (with a warning) when it cannot be found or decoded.
    bool Preload(const std::string& path);
    bool IsLoaded(const std::string& path) const { return clips_.count(path) > 0; }
    // Stops the path's sounds and forgets it.
    void Unload(const std::string& path);

    // Plays the path under the pool's id, loading it first when needed. Pitch is clamped to 0.5..2, pan to
    // -1..1, gain to 0..1. False when the path cannot be loaded; a sound already under the id stops.
    bool Play(int soundId, const std::string& path, bool loop, float pitch, float pan, float gain);
    void Pause(int soundId);
    void Resume(int soundId);
    void Stop(int soundId);
    bool IsPlaying(int soundId) const;

    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Stops every sound and unloads every path.
    void End();

private:
    struct Sound {
        std::string path;
        VoiceId voice;
        float gain;
    };

    void StopVoices();

    PathResolver resolver_;
    FinishedHandler finished_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::map<int, Sound> sounds_;
    float volume_ = 1.0f;
};

}  // namespace platform
