#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace platform {

// Plays a clip on its object. Mixing is two-dimensional: spatialBlend and dopplerLevel are kept for the code
// that sets them but change nothing that is heard. Disabling or destroying the source stops its sound; with
// playOnAwake it plays its clip whenever it becomes enabled. Time is the audio clock's (unscaled).
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Stops the clip that was playing when it changes.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Plays the clip from the start, or from the time set while it was stopped; resumes it when paused.
    void Play();
    // As Play, after `seconds` of the audio clock.
    void PlayDelayed(float seconds);
    // Plays another clip once over whatever plays, at volume times volumeScale; Stop and Pause reach it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // Playing or waiting to start, and not paused.
    bool isPlaying() const;

    // Seconds into the clip. Set while stopped, it is where the next Play starts.
    float time() const;
    void SetTime(float seconds);

    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // 0 to 1, times the listener's volume.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed, 0 to 3; the clip is resampled, so its pitch follows.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float dopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float level);
    // 0 (most important) to 256; decides which voices are heard when more play than the mixer mixes.
    int priority() const { return priority_; }
    void SetPriority(int priority);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    bool CanPlay();
    void StartClip(float delaySeconds);
    void ApplySettings();
    void SetPausedVoices(bool paused);

    std::shared_ptr<const AudioClip> clip_;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    float startTime_ = 0.0f;
    bool paused_ = false;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float dopplerLevel_ = 1.0f;
    int priority_ = 128;
};

}  // namespace platform
