#pragma once

#include "ui/AudioFadeAction.h"

namespace ui {

// A looping sound that fades out over the second before each wrap and back in over the second after it.
// With an end time, the loop wraps there: it fades out over the second before the end time and starts again
// at its start time, fading in.
class AudioLoopFadeAction : public AudioFadeAction {
protected:
    friend class AudioActionBase;
    using AudioFadeAction::AudioFadeAction;

    const char* Prefix() const override { return "loopFade_"; }
    bool Loops() const override { return true; }
    void OnUpdate() override;

private:
    void LoopFadeOut(bool restartAtStartTime);
    void OnLoopFadeOutEnd(bool restartAtStartTime);

    // The source's time at the last update: a fade-out starts when the time passes its mark, once a pass.
    float lastTime_ = -1.0f;
};

}  // namespace ui
