/*
 * Loads the sound table once, builds from it the path list for the native sound pool, and then
 * creates the audio root and the listener. After that it hands out records by id and makes the
 * nodes that play them, keeping each under a random id until it is destroyed or cleared. A volume
 * change is stored globally and broadcast as a message rather than pushed into the nodes from
 * here. ClearNode drops the loaded state, and only then does a new load take effect.
 */
#include "ui/AudioManager.h"

#include <algorithm>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/ConfigRead.h"
#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "framework/SdkBridge.h"
#include "framework/Utility.h"
#include "platform/AsciiText.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/render/Camera.h"
#include "resources/KeywordEncryption.h"
#include "ui/AudioCompositeBase.h"
#include "ui/AudioHelper.h"
#include "ui/AudioParallel.h"
#include "ui/AudioSequence.h"
#include "ui/AudioSingle.h"
#include "ui/UIAudioManager.h"
#include "ui/UIModuleLink.h"

namespace ui {
namespace {

using framework::CLog;

// Held by pointer, so that ResetInstance can destroy the manager and the next Instance call builds
// a fresh one.
std::unique_ptr<AudioManager>& Singleton() {
    static std::unique_ptr<AudioManager> instance;
    return instance;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    auto& instance = Singleton();
    if (!instance) instance = std::make_unique<AudioManager>();
    return *instance;
}

QUELLMOOR_PROCESS_STATE(AudioManager, [] { AudioManager::ResetInstance(); });

void AudioManager::ResetInstance() {
    Singleton().reset();
}

void AudioManager::InitAudioManager() {
    LoadAudioConfig();
}

void AudioManager::LoadAudioConfig() {
    if (m_IsInit) return;
    // Returns with m_IsInit still false, so a later call can load the table once the package is
    // there.
    if (!framework::ConfigRead::configRes) {
        CLog::Error("Audio:配置文件AB资源为null");
        return;
    }
    CLog::Log("Audio:设置音频数据");
    m_AudioDataDict.clear();
    m_AudioOrder.clear();
    const auto rows = framework::ConfigRead::ReadConfigList<AudioData>("AudioConfig");
    // A table that cannot be read counts as an empty one: the manager is still initialised, and
    // lookups then find no record.
    for (const auto& row : rows.value_or(std::vector<AudioData>{})) {
        // The first row of an id wins here; later ones are logged and dropped.
        if (m_AudioDataDict.contains(row.id)) {
            CLog::Error(framework::Utility::Text::Format("表[音效表]中有相同键({0})", row.id));
            continue;
        }
        m_AudioDataDict.emplace(row.id, row);
        m_AudioOrder.push_back(row.id);
    }
    m_IsInit = true;
    PreloadAudio();
}

void AudioManager::InitAudioManager(const std::vector<AudioData>& list) {
    if (m_IsInit) return;
    m_IsInit = true;
    m_AudioDataDict.clear();
    m_AudioOrder.clear();
    // Unlike the table load, the last record of a duplicate id wins, while the id keeps its first
    // place. Rows 3, 5, 3 give the order 3, 5 with the second record of 3.
    for (const auto& row : list)
        if (m_AudioDataDict.insert_or_assign(row.id, row).second) m_AudioOrder.push_back(row.id);
    PreloadAudio();
}

// Shared last step of both loads. It walks m_AudioOrder and not the map, because the map would
// sort the paths by id.
void AudioManager::PreloadAudio() {
    platform::Log::Info("开始预加载音频");
    m_PreloadPaths.clear();
    const std::string gameFolder =
        resources::KeywordEncryption::GetValue(framework::AppSetting::MineGameName());
    for (const int id : m_AudioOrder) {
        const AudioData& row = m_AudioDataDict.at(id);
        const std::string lower = platform::LowerAscii(row.ResPath);
        // The match ignores ASCII case and may sit anywhere in the path. A match contains a slash,
        // so the rfind below always finds one.
        if (lower.find("audio/once") == std::string::npos) continue;
        const auto slash = row.ResPath.rfind('/');
        // Only the folder is lowered; the file name keeps its case. "Audio/Once/Click" becomes
        // "audio/once/" plus "Click", placed behind the platform name and the game folder.
        const std::string folder = lower.substr(0, slash + 1);
        const std::string file = row.ResPath.substr(slash + 1);
        const std::string path =
            framework::AppSetting::PlatformName() + "/" + gameFolder + "/" + folder + file;
        // Every path is followed by a comma, the last one too.
        m_PreloadPaths += path + ",";
        // This entry is what later makes AudioOnceAction play the id through the native pool.
        m_AndroidAudioIds[id] = path;
    }
    framework::SdkBridge::Get().PreloadEffect(m_PreloadPaths);
    CreateAudioRoot();
    MoveAudioListen(AudioMode::A2D);
}

// The pointer leads into m_AudioDataDict and dangles after ClearNode, so copy the record if it has
// to last longer.
const AudioData* AudioManager::GetAudioData(int id) const {
    if (!m_IsInit) return nullptr;
    const auto it = m_AudioDataDict.find(id);
    return it == m_AudioDataDict.end() ? nullptr : &it->second;
}

std::string AudioManager::GetAndroidAudioID(int id) const {
    const auto it = m_AndroidAudioIds.find(id);
    return it == m_AndroidAudioIds.end() ? std::string() : it->second;
}

std::shared_ptr<AudioCompositeBase> AudioManager::CreateNode(AudioCompositeType type,
                                                             platform::SceneObject* parent) {
    // Covers a node requested before any table was loaded, or after Destroy dropped the root.
    if (!m_AudioRoot) {
        platform::Log::Info("m_AudioRoot是空 播放音频");
        CreateAudioRoot();
        MoveAudioListen(AudioMode::A2D);
    }
    // Ids of live nodes are excluded from the draw, because a repeated id would overwrite the
    // other node's entry in m_NodeDict. Ids run from 1 to 9999.
    std::vector<int> live;
    for (const auto& [id, node] : m_NodeDict) live.push_back(id);
    const int id = AudioHelper::RandomId(1, 10000, live.empty() ? nullptr : &live);
    platform::SceneObject* under = parent ? parent : m_AudioRoot.get();
    std::shared_ptr<AudioCompositeBase> node;
    switch (type) {
        case AudioCompositeType::Single:
            node = std::make_shared<AudioSingle>(under, id, "single_" + std::to_string(id));
            break;
        case AudioCompositeType::Sequence:
            node = std::make_shared<AudioSequence>(under, id, "sequence_" + std::to_string(id));
            break;
        case AudioCompositeType::Parallel:
            node = std::make_shared<AudioParallel>(under, id, "parallel_" + std::to_string(id));
            break;
    }
    // A type outside the enum's three leaves the node empty, and nothing is registered.
    if (node) m_NodeDict[id] = node;
    return node;
}

void AudioManager::DestroyNode(int id) {
    const auto it = m_NodeDict.find(id);
    if (it == m_NodeDict.end()) return;
    // This copy keeps the node alive through its own Stop. The entry is then erased by id and not
    // by iterator, which stays valid even if stopping has already removed it.
    const auto node = it->second;
    node->Stop(0);
    m_NodeDict.erase(id);
}

void AudioManager::ClearNode() {
    // Iterates over a copy, so that a Stop which changes m_NodeDict cannot invalidate the loop.
    const auto nodes = m_NodeDict;
    for (const auto& [id, node] : nodes) node->Stop(0);
    m_NodeDict.clear();
    m_AudioDataDict.clear();
    m_AudioOrder.clear();
    // Reopens both InitAudioManager overloads, which return at once while this flag is set.
    m_IsInit = false;
}

void AudioManager::Destroy() {
    framework::SdkBridge::Get().EndEffects();
    // The nodes are stopped while the root still exists, since those created without a parent live
    // under it.
    ClearNode();
    if (m_AudioRoot) platform::Destroy(m_AudioRoot.get());
    m_AudioRoot.Reset();
    if (m_AudioListener) platform::Destroy(&m_AudioListener->gameObject());
    m_AudioListener.Reset();
    UIAudioManager::Destroy();
}

void AudioManager::SetGameVolume(float volume) {
    // Sends two messages, one for each voice type.
    SetMusicGameVolume(VoiceType::Music, volume);
    SetMusicGameVolume(VoiceType::Sound, volume);
}

// The volume is stored before the message goes out, so a receiver that reads the global value
// already sees the new one.
void AudioManager::SetMusicGameVolume(VoiceType type, float volume) {
    if (type == VoiceType::Sound) framework::GlobalData::SetSoundGameVolume(volume);
    if (type == VoiceType::Music) framework::GlobalData::SetMusicGameVolume(volume);
    framework::MsgDispatcher::SendMessage(kVolumeChangeMessage, framework::MsgDispatcher::Args(type, volume));
}

void AudioManager::MoveAudioListen(AudioMode mode) {
    platform::Camera* camera = UIModuleLink::UICamera();
    if (!m_AudioListener) CreateAudioListener();
    // With A3D, or while there is no UI camera, the listener keeps its current parent.
    if (mode == AudioMode::A2D && camera) m_AudioListener->transform().SetParent(&camera->transform(), true);
}

void AudioManager::CreateAudioRoot() {
    if (m_AudioRoot) return;
    auto* root = platform::SceneObject::Create("AudioRoot");
    // The root has to outlive scene changes, as nodes under it may play across them.
    root->DontDestroyOnLoad();
    m_AudioRoot = root;
}

void AudioManager::CreateAudioListener() {
    m_AudioListener = platform::SceneObject::Create("AudioListener")->AddComponent<platform::AudioListener>();
}

}  // namespace ui
