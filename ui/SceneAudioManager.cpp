/*
 * Routes play requests by AudioCompositeType to a handler and runs parallel sounds through one
 * node from AudioManager. The first Play does the setup, and the first parallel play makes the
 * node. StopAll drops the node, so the next play asks for a new one, whereas pausing and Destroy
 * leave the pointer in place.
 */
#include "ui/SceneAudioManager.h"

#include "platform/ProcessState.h"
#include "ui/AudioManager.h"

namespace ui {
namespace {

std::unique_ptr<SceneAudioManager>& Singleton() {
    static std::unique_ptr<SceneAudioManager> instance;
    return instance;
}

}  // namespace

SceneAudioManager& SceneAudioManager::Instance() {
    auto& instance = Singleton();
    if (!instance) instance = std::make_unique<SceneAudioManager>();
    return *instance;
}

QUELLMOOR_PROCESS_STATE(SceneAudioManager, [] { SceneAudioManager::ResetInstance(); });

void SceneAudioManager::ResetInstance() {
    // Destroys the manager, so references obtained earlier from Instance() must not be used
    // afterwards; the next Instance() call builds a new one that has to be set up again.
    Singleton().reset();
}

void SceneAudioManager::InitSceneAudio() {
    InitPlayFuncs();
    AudioManager::Instance().MoveAudioListen(AudioMode::A3D);
    m_IsInit = true;
}

void SceneAudioManager::InitPlayFuncs() {
    m_PlayFuncs.clear();
    m_PlayFuncs[AudioCompositeType::Parallel] =
        [this](platform::SceneObject* object, const std::vector<int>& ids) { PlayParallel(object, ids); };
}

void SceneAudioManager::Play(AudioCompositeType type, platform::SceneObject* object,
                             const std::vector<int>& ids) {
    if (!m_IsInit) InitSceneAudio();
    const auto it = m_PlayFuncs.find(type);
    // A type without a handler is ignored, although the setup above has already run and moved the
    // audio listener.
    if (it != m_PlayFuncs.end()) it->second(object, ids);
}

void SceneAudioManager::PlayParallel(platform::SceneObject* object, const std::vector<int>& ids) {
    if (!m_ParallelNode)
        m_ParallelNode = AudioManager::Instance().CreateNode(AudioCompositeType::Parallel, nullptr);
    if (m_ParallelNode) m_ParallelNode->Play(object, ids);
}

void SceneAudioManager::StopAll() {
    if (!m_ParallelNode) return;
    m_ParallelNode->Stop(0);
    m_ParallelNode = nullptr;
}

void SceneAudioManager::PauseAll(bool pause) {
    if (m_ParallelNode) m_ParallelNode->Pause(pause);
}

void SceneAudioManager::PauseParallerNode(bool pause) {
    PauseAll(pause);
}

void SceneAudioManager::Destroy() {
    if (m_ParallelNode) AudioManager::Instance().DestroyNode(m_ParallelNode->GetNodeId());
}

}  // namespace ui
