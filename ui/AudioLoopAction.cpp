/*
 * Starts a clip as an engine-side loop; OnUpdate has no end check, so the end is reported from
 * OnStop, before disposing.
 */
#include "ui/AudioLoopAction.h"

#include "ui/AudioHelper.h"

namespace ui {

platform::Task<platform::Ref<platform::AudioSource>> AudioLoopAction::OnPlay(AudioData data) {
    const float volume = (data.Vol > 0.0f ? data.Vol : 1.0f) * GetSettingVolume();
    const auto clip = co_await AudioHelper::LoadAudioClip(data.ResPath);
    co_return CreateSource(data, clip.shared(), "loop_", volume, true);
}

void AudioLoopAction::OnStop() {
    if (s_audioSource) s_audioSource->Stop();
    OnEndCall();
    Dispose();
}

}  // namespace ui
