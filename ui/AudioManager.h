#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioListener.h"
#include "ui/AudioData.h"
#include "ui/AudioEnums.h"

namespace ui {

class AudioCompositeBase;

// What the audio tree shares: the sound table, the object "AudioRoot" under which every node lives, the one
// listener, the live nodes by id and the two user volumes. One-shot sounds (paths under "audio/once") are
// handed to the phone's native sound pool, which then plays them.
class AudioManager {
public:
    static constexpr const char* kVolumeChangeMessage = "GlobalVolumeChange";

    static AudioManager& Instance();
    // Forgets the singleton (tests: a fresh process).
    static void ResetInstance();

    // Reads the table "AudioConfig" of the configuration package; nothing once a table is loaded.
    void InitAudioManager();
    // Takes the records from the caller; nothing once a table is loaded.
    void InitAudioManager(const std::vector<AudioData>& list);

    // None when no table is loaded or the id has no record.
    const AudioData* GetAudioData(int id) const;
    // The native pool's path of a preloaded one-shot sound, else the empty text.
    std::string GetAndroidAudioID(int id) const;

    // A new node with a fresh id under the parent (the root when none), registered; none for another type.
    std::shared_ptr<AudioCompositeBase> CreateNode(AudioCompositeType type, platform::SceneObject* parent);
    void DestroyNode(int id);
    // Stops every node, forgets nodes and records, so that a table can be loaded again.
    void ClearNode();
    // At game exit: ends the native pool, clears, destroys root and listener, drops the UI facade.
    void Destroy();

    // Music first, then sound.
    void SetGameVolume(float volume);
    // Stores the user volume of the type and announces "GlobalVolumeChange" (type, volume).
    void SetMusicGameVolume(VoiceType type, float volume);
    // Makes sure the listener exists; a plain mode puts it under the UI camera.
    void MoveAudioListen(AudioMode mode);

    platform::SceneObject* audioRoot() const { return m_AudioRoot.get(); }
    platform::AudioListener* audioListener() const { return m_AudioListener.get(); }
    const std::map<int, std::shared_ptr<AudioCompositeBase>>& nodes() const { return m_NodeDict; }
    const std::string& preloadPaths() const { return m_PreloadPaths; }
    bool isInit() const { return m_IsInit; }

private:
    void LoadAudioConfig();
    void PreloadAudio();
    void CreateAudioRoot();
    void CreateAudioListener();

    platform::Ref<platform::AudioListener> m_AudioListener;
    platform::Ref<platform::SceneObject> m_AudioRoot;
    std::map<int, std::shared_ptr<AudioCompositeBase>> m_NodeDict;
    std::map<int, AudioData> m_AudioDataDict;
    // The rows' ids in table order, which the preload list keeps.
    std::vector<int> m_AudioOrder;
    std::map<int, std::string> m_AndroidAudioIds;
    bool m_IsInit = false;
    std::string m_PreloadPaths;
};

}  // namespace ui
