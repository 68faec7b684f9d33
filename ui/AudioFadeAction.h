#pragma once

#include <functional>

#include "ui/AudioActionBase.h"

namespace ui {

// A sound played once that fades in over its first second and out over the second before its end (the end
// time, or the clip's end). Stopping it fades it out first; a second stop cuts the fade short.
class AudioFadeAction : public AudioActionBase {
public:
    void RefreshAudioVolume(VoiceType type, float volume) override;
    bool isFading() const { return s_IsFading; }
    // Also while it fades out towards its end by itself.
    bool IsEnding() const override { return ending_ || AudioActionBase::IsEnding(); }

protected:
    friend class AudioActionBase;
    using AudioActionBase::AudioActionBase;

    void OnAwake() override {}
    platform::Task<platform::Ref<platform::AudioSource>> OnPlay(AudioData data) override;
    void OnPause(bool) override {}
    void OnStop() override;
    void OnUpdate() override;
    void OnDispose() override;

    // The kind's object prefix and loop flag.
    virtual const char* Prefix() const { return "fade_"; }
    virtual bool Loops() const { return false; }
    // A linear fade of the source's volume over the fade time, on the time module's clock; the end action
    // runs once a fade down has reached 0.
    void StartFade(bool up, std::function<void()> endAction);
    void OnFadeOutEnd();
    float FadeSeconds() const { return static_cast<float>(s_FadeTime) / 1000.0f; }

    float s_TargetVol = 0.0f;
    int s_FadeTime = 1000;
    float s_ClipLength = 0.0f;
    bool s_IsFading = false;
    float s_StartTime = 0.0f;
    float s_EndTime = 0.0f;
    int s_FadeTimerId = 0;

private:
    // The fade-out towards the end has begun (a loop's fade at a wrap is not one).
    bool ending_ = false;
};

}  // namespace ui
