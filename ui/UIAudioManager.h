#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/AudioCompositeBase.h"
#include "ui/AudioEnums.h"

namespace ui {

// Plays sounds by id for screens and game objects on three shared nodes, one of each kind, each made on its
// first use.
class UIAudioManager {
public:
    using Guids = AudioCompositeBase::Guids;

    static UIAudioManager& Instance();
    // Forgets the singleton: the next Instance is a fresh facade.
    static void Destroy();

    // The parallel node's guids of the sounds; none for the other kinds.
    Guids Play(AudioCompositeType type, const std::vector<int>& ids);
    void StopParallelAudioByGUID(int guid);
    // 0 stops all.
    void StopParallelNode(int voiceType);
    void PauseParallerNode(bool pause);
    void StopSingleNode(bool stop);
    void StopAll();
    void PauseAll(bool pause);

    const std::shared_ptr<AudioCompositeBase>& parallelNode() const { return m_ParallelNode; }
    const std::shared_ptr<AudioCompositeBase>& sequenceNode() const { return m_SequenceNode; }
    const std::shared_ptr<AudioCompositeBase>& singleNode() const { return m_SingleNode; }

private:
    using PlayFunc = std::function<Guids(const std::vector<int>&)>;

    void InitPlayFuncs();
    Guids PlayOn(std::shared_ptr<AudioCompositeBase>& node, AudioCompositeType type,
                 const std::vector<int>& ids);

    std::shared_ptr<AudioCompositeBase> m_ParallelNode;
    std::shared_ptr<AudioCompositeBase> m_SequenceNode;
    std::shared_ptr<AudioCompositeBase> m_SingleNode;
    bool m_IsInit = false;
    std::map<AudioCompositeType, PlayFunc> m_PlayFuncs;
};

}  // namespace ui
