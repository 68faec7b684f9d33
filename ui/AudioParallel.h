#pragma once

#include <map>
#include <mutex>

#include "ui/AudioCompositeBase.h"

namespace ui {

// Any number of sounds side by side, stoppable by guid or by voice type; the node outlives a stop.
class AudioParallel : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    // The guids of the sounds, at once (before their clips have loaded); none for no ids.
    Guids Play(const std::vector<int>& ids) override;
    // The node's sounds play on the object from now on.
    Guids Play(platform::SceneObject* object, const std::vector<int>& ids) override;
    // Stops the sounds of one voice type (0: all), started or still loading.
    void Stop(int voiceType) override;
    void StopByGUID(int guid) override;
    void Pause(bool pause) override;
    void Destroy() override;

    // The started sounds by guid.
    const std::map<int, std::shared_ptr<AudioActionBase>>& actions() const { return s_ActionDict; }

private:
    int PlayOneAudio(int id);
    void OnActionStart(int guid, const std::shared_ptr<AudioActionBase>& action);
    void OnActionEnd(int guid);
    // The sounds still loading, kept to stop them; they hold themselves while they load.
    std::vector<std::shared_ptr<AudioActionBase>> Loading();

    std::map<int, std::shared_ptr<AudioActionBase>> s_ActionDict;
    std::map<int, std::weak_ptr<AudioActionBase>> loading_;
    std::mutex lock_;
};

}  // namespace ui
