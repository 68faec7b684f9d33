/*
 * Plays a clip once, through the native pool when the manager has a path for the id, otherwise
 * through the engine source. In both cases a source is created, and OnUpdate reads its clock to
 * decide when to call OnStop, which reports the end and disposes the sound.
 */
#include "ui/AudioOnceAction.h"

#include "framework/SdkBridge.h"
#include "ui/AudioHelper.h"
#include "ui/AudioManager.h"

namespace ui {

platform::Task<platform::Ref<platform::AudioSource>> AudioOnceAction::OnPlay(AudioData data) {
    // A Vol of 0.5 at a user volume of 0.8 gives 0.4; a Vol of 0 counts as 1 and gives 0.8.
    const float volume = (data.Vol > 0.0f ? data.Vol : 1.0f) * GetSettingVolume();
    s_StartTime = static_cast<float>(data.StartTime);
    s_EndTime = static_cast<float>(data.EndTime);
    const auto clip = co_await AudioHelper::LoadAudioClip(data.ResPath);
    // A sound stopped while its clip was loading stays silent.
    if (!MayStart()) co_return platform::Ref<platform::AudioSource>();
    const std::string nativePath = AudioManager::Instance().GetAndroidAudioID(s_AudioId);
    if (!nativePath.empty())
        s_SoundId = framework::SdkBridge::Get().PlayEffect(nativePath, false, 1.0f, 0.0f, volume);
    // An id of 0 means the pool did not take the sound, and the source is then the audible one.
    co_return CreateSource(data, clip.shared(), "once_", s_SoundId != 0 ? 0.0f : volume, false);
}

void AudioOnceAction::OnUpdate() {
    if (!s_audioSource) return;
    if (s_EndTime > 0.0f) {
        // Without an end time, a source that no longer plays has finished, unless it is paused;
        // without the flag a pause would end the sound.
        if (s_audioSource->time() >= s_EndTime) OnStop();
    } else if (!s_audioSource->isPlaying() && !s_IsPause) {
        OnStop();
    }
}

void AudioOnceAction::OnStop() {
    if (s_audioSource) {
        if (s_SoundId != 0) framework::SdkBridge::Get().StopEffect(s_SoundId);
        s_audioSource->Stop();
    }
    s_SoundId = 0;
    OnEndCall();
    Dispose();
}

void AudioOnceAction::RefreshAudioVolume(VoiceType type, float volume) {
    if (s_SoundId != 0) {
        framework::SdkBridge::Get().SetEffectsVolume(s_Vol * volume);
        // Returning here keeps the volume off the engine source, which would otherwise be heard on
        // top of the pool.
        return;
    }
    AudioActionBase::RefreshAudioVolume(type, volume);
}

}  // namespace ui
