/*
 * Routes sound ids to one of three shared audio nodes, chosen by composite type. Play looks up a
 * function in a table filled on first use, and that function calls PlayOn, which creates the node
 * if its slot is empty. The stop and pause methods act on existing nodes and create none. StopAll
 * and StopSingleNode also empty the slots, so the next Play makes a new node.
 */
#include "ui/UIAudioManager.h"

#include "framework/CLog.h"
#include "framework/Utility.h"
#include "platform/ProcessState.h"
#include "ui/AudioManager.h"

namespace ui {
namespace {

// The static lives in a function so that it is constructed on first use, whatever order other
// statics are initialised in.
std::unique_ptr<UIAudioManager>& Singleton() {
    static std::unique_ptr<UIAudioManager> instance;
    return instance;
}

}  // namespace

UIAudioManager& UIAudioManager::Instance() {
    auto& instance = Singleton();
    if (!instance) instance = std::make_unique<UIAudioManager>();
    return *instance;
}

QUELLMOOR_PROCESS_STATE(UIAudioManager, [] { UIAudioManager::Destroy(); });

void UIAudioManager::Destroy() {
    // Emptying the pointer is enough for Instance to build a new manager. References obtained
    // earlier dangle after this.
    Singleton().reset();
}

void UIAudioManager::InitPlayFuncs() {
    m_PlayFuncs.clear();
    // The functions capture this and read the node slot at call time, so they see a slot emptied
    // by StopAll. The manager must stay at its address while the table exists.
    m_PlayFuncs[AudioCompositeType::Parallel] = [this](const std::vector<int>& ids) {
        return PlayOn(m_ParallelNode, AudioCompositeType::Parallel, ids);
    };
    m_PlayFuncs[AudioCompositeType::Sequence] = [this](const std::vector<int>& ids) {
        return PlayOn(m_SequenceNode, AudioCompositeType::Sequence, ids);
    };
    m_PlayFuncs[AudioCompositeType::Single] = [this](const std::vector<int>& ids) {
        return PlayOn(m_SingleNode, AudioCompositeType::Single, ids);
    };
    m_IsInit = true;
}

UIAudioManager::Guids UIAudioManager::Play(AudioCompositeType type, const std::vector<int>& ids) {
    if (!m_IsInit) InitPlayFuncs();
    const auto it = m_PlayFuncs.find(type);
    // A type outside the three in the table plays nothing and returns no guids.
    if (it == m_PlayFuncs.end()) return std::nullopt;
    return it->second(ids);
}

// The slot is taken by reference, so a node made here is stored in the member and reused by the
// next call.
UIAudioManager::Guids UIAudioManager::PlayOn(std::shared_ptr<AudioCompositeBase>& node,
                                             AudioCompositeType type, const std::vector<int>& ids) {
    if (!node) node = AudioManager::Instance().CreateNode(type, nullptr);
    // The slot stays empty when no node could be made, so the next Play tries again.
    if (!node) return std::nullopt;
    return node->Play(ids);
}

void UIAudioManager::StopParallelAudioByGUID(int guid) {
    if (m_ParallelNode) m_ParallelNode->StopByGUID(guid);
}

// Unlike StopAll, this keeps the node, so later sounds go to the same one.
void UIAudioManager::StopParallelNode(int voiceType) {
    framework::CLog::LogCode(
        framework::Utility::Text::Format("StopParallelNode==StopParallelNode[{0}]", voiceType));
    if (m_ParallelNode) m_ParallelNode->Stop(voiceType);
}

void UIAudioManager::PauseParallerNode(bool pause) {
    if (m_ParallelNode) m_ParallelNode->Pause(pause);
}

void UIAudioManager::StopSingleNode(bool stop) {
    // False is a no-op, not a request to resume.
    if (!stop || !m_SingleNode) return;
    m_SingleNode->Stop(0);
    m_SingleNode = nullptr;
}

void UIAudioManager::StopAll() {
    // Pointers to the slots let the loop empty the members themselves; a loop over copies would
    // leave them set.
    for (auto* node : {&m_ParallelNode, &m_SequenceNode, &m_SingleNode}) {
        if (!*node) continue;
        (*node)->Stop(0);
        *node = nullptr;
    }
}

// The flag goes to the nodes that exist now and is not remembered here.
void UIAudioManager::PauseAll(bool pause) {
    for (const auto* node : {&m_ParallelNode, &m_SequenceNode, &m_SingleNode})
        if (*node) (*node)->Pause(pause);
}

}  // namespace ui
