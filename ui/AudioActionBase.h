#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/MsgDispatcher.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/assets/AssetRef.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "ui/AudioData.h"
#include "ui/AudioEnums.h"

namespace ui {

// One sound being played: it loads the clip of its record, plays it on an audio source of its own under its
// node's object, follows it every frame, follows the user volumes, and reports its start and end to its node
// by its guid. Its node owns it; make it with Create.
class AudioActionBase : public std::enable_shared_from_this<AudioActionBase> {
public:
    using Callback = std::function<void(int guid)>;

    template <class T>
    static std::shared_ptr<T> Create(platform::SceneObject* root, int audioId, Callback start, Callback end) {
        auto action = std::shared_ptr<T>(new T(root, audioId, std::move(start), std::move(end)));
        action->InitAction();
        return action;
    }
    virtual ~AudioActionBase();
    AudioActionBase(const AudioActionBase&) = delete;
    AudioActionBase& operator=(const AudioActionBase&) = delete;

    // Starts playing without waiting for the clip.
    void Play();
    void Pause(bool pause);
    bool IsPlaying() const;
    void Mute(bool mute);
    void Stop();
    void Dispose();

    int GetAudioGuid() const { return s_AudioGuid; }
    platform::AudioSource* GetAudioSource() const { return s_audioSource.get(); }
    VoiceType S_VoiceType() const { return s_VoiceType; }
    // Between Play and the end of the clip's loading.
    bool IsLoading() const { return loading_; }
    bool IsDisposed() const { return disposed_; }
    // Told to stop or already gone: its end is coming, or it has come.
    virtual bool IsEnding() const { return stopped_ || disposed_; }
    // The user volume of the sound's voice type.
    float GetSettingVolume() const;

    void OnStartCall();
    void OnEndCall();
    virtual void RefreshAudioVolume(VoiceType type, float volume);

protected:
    AudioActionBase(platform::SceneObject* root, int audioId, Callback start, Callback end);

    virtual void OnAwake() = 0;
    virtual platform::Task<platform::Ref<platform::AudioSource>> OnPlay(AudioData data) = 0;
    virtual void OnPause(bool pause) = 0;
    virtual void OnStop() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDispose() = 0;

    // The kind's source: a new child of the node's object named prefix + guid, set up from the record and
    // playing; none when the node's object is gone or the sound was stopped meanwhile.
    platform::AudioSource* CreateSource(const AudioData& data,
                                        std::shared_ptr<const platform::AudioClip> clip,
                                        const std::string& prefix, float volume, bool loop);
    // Whether the sound may still start once its clip is here: not stopped or disposed while loading.
    bool MayStart() const { return !stopped_ && !disposed_; }
    void DestroySource();

    int s_UpdateId = 0;
    int s_AudioId = 0;
    int s_AudioGuid = 0;
    float s_Vol = 1.0f;
    VoiceType s_VoiceType = VoiceType::Sound;
    platform::Ref<platform::SceneObject> s_AudioRoot;
    platform::Ref<platform::AudioSource> s_audioSource;
    Callback s_StartCall;
    Callback s_EndCall;

private:
    void InitAction();
    void Unregister();
    void OnGlobalVolumeChange(const framework::MsgArgs& args);
    static platform::Task<> PlayRoutine(std::shared_ptr<AudioActionBase> self);

    framework::MsgDispatcher::EventHandler volumeHandler_;
    bool loading_ = false;
    bool stopped_ = false;
    bool disposed_ = false;
};

}  // namespace ui
