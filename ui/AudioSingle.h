#pragma once

#include "ui/AudioCompositeBase.h"

namespace ui {

// One sound at a time: a new request waits until the current sound has ended, which it is told to do.
class AudioSingle : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    // Plays the first id; none is answered.
    Guids Play(const std::vector<int>& ids) override;
    Guids Play(platform::SceneObject*, const std::vector<int>&) override { return std::nullopt; }
    // Stops the current sound and ends the node.
    void Stop(int value) override;
    void Pause(bool pause) override;
    void Destroy() override;

    const std::shared_ptr<AudioActionBase>& currentAction() const { return s_CurAction; }
    const std::shared_ptr<AudioActionBase>& nextAction() const { return s_NextAction; }

private:
    void OnActionStart(int guid);
    void OnActionEnd(int guid);

    std::shared_ptr<AudioActionBase> s_CurAction;
    std::shared_ptr<AudioActionBase> s_NextAction;
};

}  // namespace ui
