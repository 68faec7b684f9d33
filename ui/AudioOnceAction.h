#pragma once

#include "ui/AudioActionBase.h"

namespace ui {

// A sound played once, to its end time or the clip's end. A one-shot the audio manager preloaded into the
// phone's native pool is heard from the pool; the engine's source then plays silently and only keeps time.
class AudioOnceAction : public AudioActionBase {
public:
    void RefreshAudioVolume(VoiceType type, float volume) override;
    // The native pool's id of the sound, 0 for none.
    int nativeSoundId() const { return s_SoundId; }

protected:
    friend class AudioActionBase;
    using AudioActionBase::AudioActionBase;

    void OnAwake() override {}
    platform::Task<platform::Ref<platform::AudioSource>> OnPlay(AudioData data) override;
    void OnPause(bool pause) override { s_IsPause = pause; }
    void OnStop() override;
    void OnUpdate() override;
    void OnDispose() override { DestroySource(); }

private:
    float s_StartTime = 0.0f;
    float s_EndTime = 0.0f;
    bool s_IsPause = false;
    int s_SoundId = 0;
};

}  // namespace ui
