#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/SceneObject.h"
#include "ui/AudioCompositeBase.h"
#include "ui/AudioEnums.h"

namespace ui {

// Plays positional sounds on a given object through one shared parallel node.
class SceneAudioManager {
public:
    static SceneAudioManager& Instance();
    // Forgets the singleton (tests: a fresh process).
    static void ResetInstance();

    // Only the parallel kind is served; the sounds' sources sit on the object.
    void Play(AudioCompositeType type, platform::SceneObject* object, const std::vector<int>& ids);
    void StopAll();
    void PauseAll(bool pause);
    void PauseParallerNode(bool pause);
    // Stops and unregisters the node through the audio manager; later plays go on using it.
    void Destroy();

    const std::shared_ptr<AudioCompositeBase>& parallelNode() const { return m_ParallelNode; }

private:
    using PlayFunc = std::function<void(platform::SceneObject*, const std::vector<int>&)>;

    void InitSceneAudio();
    void InitPlayFuncs();
    void PlayParallel(platform::SceneObject* object, const std::vector<int>& ids);

    std::shared_ptr<AudioCompositeBase> m_ParallelNode;
    bool m_IsInit = false;
    std::map<AudioCompositeType, PlayFunc> m_PlayFuncs;
};

}  // namespace ui
