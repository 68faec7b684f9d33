/*
 * Watches the playback time for the point one fade length before the wrap, fades down from there
 * and chains the fade back up to its end.
 */
#include "ui/AudioLoopFadeAction.h"

namespace ui {

void AudioLoopFadeAction::OnUpdate() {
    if (!s_audioSource || !s_audioSource->isPlaying()) return;
    const float time = s_audioSource->time();
    const float previous = lastTime_;
    lastTime_ = time;
    const bool wrapsAtEndTime = s_EndTime > 0.0f;
    const float mark = (wrapsAtEndTime ? s_EndTime : s_ClipLength) - FadeSeconds();
    // A 10 s clip with a 1 s fade has its mark at 9: the step from 8.98 to 9.01 starts one fade,
    // and the wrap back to 0 arms the next.
    if (!s_IsFading && previous < mark && time >= mark) LoopFadeOut(wrapsAtEndTime);
}

void AudioLoopFadeAction::LoopFadeOut(bool restartAtStartTime) {
    s_IsFading = true;
    StartFade(false, [this, restartAtStartTime] { OnLoopFadeOutEnd(restartAtStartTime); });
}

void AudioLoopFadeAction::OnLoopFadeOutEnd(bool restartAtStartTime) {
    s_IsFading = false;
    // Without an end time the source's own loop does the wrap, so its time is left alone.
    if (restartAtStartTime && s_audioSource) s_audioSource->SetTime(s_StartTime);
    StartFade(true, nullptr);
}

}  // namespace ui
