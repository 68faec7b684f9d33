#pragma once

#include <deque>

#include "ui/AudioCompositeBase.h"

namespace ui {

// A queue of sounds played one after another; a looping sound plays once here.
class AudioSequence : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    // Queues every id; none is answered.
    Guids Play(const std::vector<int>& ids) override;
    Guids Play(platform::SceneObject*, const std::vector<int>&) override { return std::nullopt; }
    // Stops what plays, drops the queue and ends the node.
    void Stop(int value) override;
    void Pause(bool pause) override;
    void Destroy() override;

    std::size_t queued() const { return s_ActionQueue.size(); }

private:
    void PlayOneAudio(int id);
    void OnActionStart(int guid);
    void OnActionEnd(int guid);

    std::deque<std::shared_ptr<AudioActionBase>> s_ActionQueue;
    bool s_IsStopping = false;
};

}  // namespace ui
