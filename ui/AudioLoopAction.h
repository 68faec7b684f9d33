#pragma once

#include "ui/AudioActionBase.h"

namespace ui {

// A sound that loops until it is stopped; never through the native pool.
class AudioLoopAction : public AudioActionBase {
protected:
    friend class AudioActionBase;
    using AudioActionBase::AudioActionBase;

    void OnAwake() override {}
    platform::Task<platform::Ref<platform::AudioSource>> OnPlay(AudioData data) override;
    void OnPause(bool) override {}
    void OnStop() override;
    void OnUpdate() override {}
    void OnDispose() override { DestroySource(); }
};

}  // namespace ui
