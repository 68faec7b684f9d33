/*
 * Runs the shared life of one sound: InitAction hooks it to the frame update and the volume
 * message, Play starts a coroutine that waits for the derived class to load and start a source,
 * and Stop and Dispose set flags that CreateSource checks after the load. Derived classes supply
 * the On... steps, while this class keeps the source, the guid and the registrations.
 */
#include "ui/AudioActionBase.h"

#include <any>
#include <atomic>

#include "framework/GlobalData.h"
#include "framework/UpdateManager.h"
#include "ui/AudioHelper.h"
#include "ui/AudioManager.h"

namespace ui {
namespace {

// Guids start at 1, and the atomic counter keeps them distinct across threads.
int NextGuid() {
    static std::atomic<int> counter{0};
    return ++counter;
}

// An any_cast matches only the exact type held, so the enum and a plain int are tried in turn;
// anything else gives no value.
std::optional<VoiceType> AsVoiceType(const std::any& value) {
    if (const auto* type = std::any_cast<VoiceType>(&value)) return *type;
    if (const auto* number = std::any_cast<int>(&value)) return static_cast<VoiceType>(*number);
    return std::nullopt;
}

std::optional<float> AsFloat(const std::any& value) {
    if (const auto* number = std::any_cast<float>(&value)) return *number;
    if (const auto* number = std::any_cast<double>(&value)) return static_cast<float>(*number);
    if (const auto* number = std::any_cast<int>(&value)) return static_cast<float>(*number);
    return std::nullopt;
}

}  // namespace

AudioActionBase::AudioActionBase(platform::SceneObject* root, int audioId, Callback start, Callback end)
    : s_AudioId(audioId), s_AudioRoot(root), s_StartCall(std::move(start)), s_EndCall(std::move(end)) {}

AudioActionBase::~AudioActionBase() {
    Unregister();
}

// Kept out of the constructor because weak_from_this needs an owning shared_ptr and OnAwake must
// reach the derived class.
void AudioActionBase::InitAction() {
    s_Vol = 1.0f;
    s_AudioGuid = NextGuid();
    OnAwake();
    // The handlers hold only a weak pointer, so being registered doesn't keep the sound alive.
    const std::weak_ptr<AudioActionBase> weak = weak_from_this();
    s_UpdateId = framework::UpdateManager::AddHandle(framework::UpdateManager::UpdateHandle([weak] {
        if (const auto self = weak.lock()) self->OnUpdate();
    }));
    volumeHandler_ = framework::MsgDispatcher::EventHandler([weak](const framework::MsgArgs& args) {
        if (const auto self = weak.lock()) self->OnGlobalVolumeChange(args);
    });
    framework::MsgDispatcher::AddEventListener(AudioManager::kVolumeChangeMessage, volumeHandler_);
}

// Clears what it removes, so the destructor can call it again after Dispose without effect.
void AudioActionBase::Unregister() {
    if (s_UpdateId != 0) framework::UpdateManager::RemoveHandleById(s_UpdateId);
    s_UpdateId = 0;
    if (volumeHandler_)
        framework::MsgDispatcher::RemoveEventListener(AudioManager::kVolumeChangeMessage, volumeHandler_);
    volumeHandler_ = {};
}

void AudioActionBase::OnGlobalVolumeChange(const framework::MsgArgs& args) {
    if (!args || args->size() < 2) return;
    const auto type = AsVoiceType((*args)[0]);
    const auto volume = AsFloat((*args)[1]);
    if (type && volume) RefreshAudioVolume(*type, *volume);
}

void AudioActionBase::Play() {
    PlayRoutine(shared_from_this());
}

// The shared_ptr parameter lives in the coroutine, so the sound survives the wait even if its
// owner lets go. An unknown id or a missing root ends the routine without a start call.
platform::Task<> AudioActionBase::PlayRoutine(std::shared_ptr<AudioActionBase> self) {
    const AudioData* record = AudioManager::Instance().GetAudioData(self->s_AudioId);
    if (!record || !self->s_AudioRoot) co_return;
    // A record volume of zero or less counts as full volume.
    self->s_Vol = record->Vol > 0.0f ? record->Vol : 1.0f;
    self->s_VoiceType = record->VoiceType;
    self->loading_ = true;
    // OnPlay takes the record by value, so it has its own copy while it waits.
    const auto source = co_await self->OnPlay(*record);
    self->loading_ = false;
    self->s_audioSource = source;
    if (source) self->OnStartCall();
}

platform::AudioSource* AudioActionBase::CreateSource(const AudioData& data,
                                                     std::shared_ptr<const platform::AudioClip> clip,
                                                     const std::string& prefix, float volume, bool loop) {
    // Checked once the clip is there, since Stop or Dispose may have come during loading.
    if (!clip || !MayStart()) return nullptr;
    auto* source = AudioHelper::CreateAudioSource(s_AudioRoot.get(), prefix + std::to_string(s_AudioGuid));
    if (!source) return nullptr;
    // Only A2D plays flat; every other mode is fully spatial, and A3D also loses its Doppler
    // shift.
    const bool plain = data.Atype == static_cast<int>(AudioMode::A2D);
    source->SetSpatialBlend(plain ? 0.0f : 1.0f);
    if (data.Atype == static_cast<int>(AudioMode::A3D)) source->SetDopplerLevel(0.0f);
    source->SetClip(std::move(clip));
    source->SetTime(static_cast<float>(data.StartTime));
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->Play();
    return source;
}

void AudioActionBase::DestroySource() {
    AudioHelper::DestroyAudioSource(s_audioSource.get());
    s_audioSource.Reset();
}

void AudioActionBase::Pause(bool pause) {
    if (!s_audioSource) return;
    if (pause)
        s_audioSource->Pause();
    else
        s_audioSource->UnPause();
    OnPause(pause);
}

bool AudioActionBase::IsPlaying() const {
    return s_audioSource && s_audioSource->isPlaying();
}

void AudioActionBase::Mute(bool mute) {
    if (s_audioSource) s_audioSource->SetMute(mute);
}

void AudioActionBase::Stop() {
    // Holds the sound until the call returns, even if OnStop leads its owner to drop it.
    const auto keep = shared_from_this();
    stopped_ = true;
    OnStop();
}

void AudioActionBase::Dispose() {
    const auto keep = shared_from_this();
    disposed_ = true;
    // Unregistering before OnDispose means no new frame update or volume message is delivered to a
    // sound being torn down.
    Unregister();
    OnDispose();
}

float AudioActionBase::GetSettingVolume() const {
    switch (s_VoiceType) {
        case VoiceType::Sound:
            return framework::GlobalData::SoundGameVolume();
        case VoiceType::Music:
            return framework::GlobalData::MusicGameVolume();
    }
    return 1.0f;
}

void AudioActionBase::OnStartCall() {
    if (s_StartCall) s_StartCall(s_AudioGuid);
}

void AudioActionBase::OnEndCall() {
    if (s_EndCall) s_EndCall(s_AudioGuid);
}

void AudioActionBase::RefreshAudioVolume(VoiceType type, float volume) {
    // The sound's own volume scales the user's: 0.5 with a setting of 0.8 gives 0.4. Before a
    // source exists there is nothing to change.
    if (type == s_VoiceType && s_audioSource) s_audioSource->SetVolume(s_Vol * volume);
}

}  // namespace ui
