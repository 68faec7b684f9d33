#include "ui/AudioFadeAction.h"

#include "framework/GameFrameEntry.h"
#include "framework/TimeModule.h"
#include "ui/AudioHelper.h"

namespace ui {
namespace {

framework::TimeModule& Time() {
    return framework::GameFrameEntry::GetModule<framework::TimeModule>();
}

}  // namespace

platform::Task<platform::Ref<platform::AudioSource>> AudioFadeAction::OnPlay(AudioData data) {
    s_StartTime = static_cast<float>(data.StartTime);
    s_EndTime = static_cast<float>(data.EndTime);
    s_TargetVol = (data.Vol > 0.0f ? data.Vol : 1.0f) * GetSettingVolume();
    const auto clip = co_await AudioHelper::LoadAudioClip(data.ResPath);
    platform::Ref<platform::AudioSource> source = CreateSource(data, clip.shared(), Prefix(), 0.0f, Loops());
    if (!source) co_return source;
    s_ClipLength = source->clip()->length();
    s_audioSource = source;
    StartFade(true, nullptr);
    s_IsFading = false;
    co_return source;
}

void AudioFadeAction::OnUpdate() {
    if (!s_audioSource || s_IsFading) return;
    const float time = s_audioSource->time();
    const bool due = s_EndTime <= 0.0f ? s_audioSource->isPlaying() && time >= s_ClipLength - FadeSeconds()
                                       : time >= s_EndTime - FadeSeconds();
    if (due) OnStop();
}

void AudioFadeAction::OnStop() {
    if (ending_) {
        Dispose();
        return;
    }
    // Without a source (still loading, or the clip did not load) there is nothing to fade: it ends now.
    if (!s_audioSource) {
        OnEndCall();
        Dispose();
        return;
    }
    // A loop fading out at its wrap when told to stop fades out to its end from where it is.
    ending_ = true;
    s_IsFading = true;
    s_TargetVol = s_audioSource->volume() * GetSettingVolume();
    StartFade(false, [this] { OnFadeOutEnd(); });
}

void AudioFadeAction::OnFadeOutEnd() {
    if (s_audioSource) s_audioSource->Stop();
    OnEndCall();
    Dispose();
    s_IsFading = false;
}

void AudioFadeAction::StartFade(bool up, std::function<void()> endAction) {
    if (!s_audioSource) return;
    if (s_FadeTimerId != 0) Time().RemoveTime(s_FadeTimerId);
    // The time module's handlers hold the sound until its fade is over, also once its node let it go.
    const auto self = std::static_pointer_cast<AudioFadeAction>(shared_from_this());
    const auto step = [self, up](int, int remaining) {
        if (!self->s_audioSource) return;
        const float fade = static_cast<float>(self->s_FadeTime);
        const float left = static_cast<float>(remaining);
        self->s_audioSource->SetVolume(self->s_TargetVol * (up ? (fade - left) / fade : left / fade));
    };
    const auto done = [self, up, endAction = std::move(endAction)](int id) {
        Time().RemoveTime(id);
        if (self->s_FadeTimerId == id) self->s_FadeTimerId = 0;
        if (!self->s_audioSource) return;
        self->s_audioSource->SetVolume(up ? self->s_TargetVol : 0.0f);
        if (!up && endAction) endAction();
    };
    s_FadeTimerId = Time().SetCountDownByMillisecond(s_FadeTime, done, step);
}

void AudioFadeAction::RefreshAudioVolume(VoiceType type, float volume) {
    if (type == s_VoiceType) s_TargetVol = s_Vol * volume;
    AudioActionBase::RefreshAudioVolume(type, volume);
}

void AudioFadeAction::OnDispose() {
    if (s_FadeTimerId != 0) Time().RemoveTime(s_FadeTimerId);
    s_FadeTimerId = 0;
    DestroySource();
}

}  // namespace ui
