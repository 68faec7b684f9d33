/*
 * Common ground for sound nodes: each creates a scene object to hold its sounds, makes the fitting
 * action for a record's kind, and broadcasts start and end by guid. Derived nodes decide when to
 * play and stop, and pass their callbacks to NewAudio.
 */
#include "ui/AudioCompositeBase.h"

#include "framework/MsgDispatcher.h"
#include "platform/Object.h"
#include "ui/AudioFadeAction.h"
#include "ui/AudioLoopAction.h"
#include "ui/AudioLoopFadeAction.h"
#include "ui/AudioManager.h"
#include "ui/AudioOnceAction.h"

namespace ui {

AudioCompositeBase::AudioCompositeBase(platform::SceneObject* parent, int nodeId, const std::string& name)
    : s_NodeId(nodeId) {
    auto* object = platform::SceneObject::Create(name, parent ? parent->scene() : nullptr);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    // Both references start at the same object. Derived nodes can point s_AudioRoot elsewhere,
    // while the private ownObject_ still names the object made here, which is the one
    // DestroyOwnObject removes.
    s_AudioRoot = object;
    ownObject_ = object;
}

std::shared_ptr<AudioActionBase> AudioCompositeBase::NewAudio(AudioActionType type, int audioId,
                                                              AudioActionBase::Callback start,
                                                              AudioActionBase::Callback end) {
    platform::SceneObject* root = s_AudioRoot.get();
    switch (type) {
        case AudioActionType::Once:
            return AudioActionBase::Create<AudioOnceAction>(root, audioId, std::move(start), std::move(end));
        case AudioActionType::Loop:
            return AudioActionBase::Create<AudioLoopAction>(root, audioId, std::move(start), std::move(end));
        case AudioActionType::Fade:
            return AudioActionBase::Create<AudioFadeAction>(root, audioId, std::move(start), std::move(end));
        case AudioActionType::LoopFade:
            return AudioActionBase::Create<AudioLoopFadeAction>(root, audioId, std::move(start),
                                                                std::move(end));
    }
    // Reached for a kind outside the four above, so callers must expect null.
    return nullptr;
}

// The record's number is cast without a range check; an unknown kind passes through here and
// yields null in NewAudio.
AudioActionType AudioCompositeBase::getAudioType(int audioId) {
    const AudioData* record = AudioManager::Instance().GetAudioData(audioId);
    return record ? static_cast<AudioActionType>(record->Ptype) : AudioActionType::Once;
}

void AudioCompositeBase::SendPlayStart(int guid) {
    framework::MsgDispatcher::SendMessage(kPlayStartMessage, framework::MsgDispatcher::Args(guid));
}

void AudioCompositeBase::SendPlayEnd(int guid) {
    framework::MsgDispatcher::SendMessage(kPlayEndMessage, framework::MsgDispatcher::Args(guid));
}

void AudioCompositeBase::DestroyOwnObject() {
    if (ownObject_) platform::Destroy(ownObject_.get());
}

}  // namespace ui
