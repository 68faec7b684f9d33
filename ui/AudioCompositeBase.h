#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "ui/AudioActionBase.h"
#include "ui/AudioEnums.h"

namespace ui {

// A node of sounds with one way of playing them. Every node announces each sound's start and end with the
// messages "AudioPlayStart" and "AudioPlayEnd", whose one argument is the sound's guid.
class AudioCompositeBase : public std::enable_shared_from_this<AudioCompositeBase> {
public:
    using Guids = std::optional<std::vector<int>>;

    static constexpr const char* kPlayStartMessage = "AudioPlayStart";
    static constexpr const char* kPlayEndMessage = "AudioPlayEnd";

    // Makes the node's own object of that name under the parent.
    AudioCompositeBase(platform::SceneObject* parent, int nodeId, const std::string& name);
    virtual ~AudioCompositeBase() = default;
    AudioCompositeBase(const AudioCompositeBase&) = delete;
    AudioCompositeBase& operator=(const AudioCompositeBase&) = delete;

    int GetNodeId() const { return s_NodeId; }
    // Where the node's sounds put their sources.
    platform::SceneObject* audioRoot() const { return s_AudioRoot.get(); }

    virtual void StopByGUID(int /*guid*/) {}
    virtual Guids Play(const std::vector<int>& ids) = 0;
    virtual Guids Play(platform::SceneObject* object, const std::vector<int>& ids) = 0;
    virtual void Stop(int value) = 0;
    virtual void Pause(bool pause) = 0;
    virtual void Destroy() = 0;

protected:
    // A new sound of that kind under the node's object; none for another kind.
    std::shared_ptr<AudioActionBase> NewAudio(AudioActionType type, int audioId,
                                              AudioActionBase::Callback start, AudioActionBase::Callback end);
    // The record's kind, or Once for an id without a record.
    static AudioActionType getAudioType(int audioId);
    static void SendPlayStart(int guid);
    static void SendPlayEnd(int guid);
    // A callback to a member of this node that does nothing once the node is gone.
    template <class Node>
    AudioActionBase::Callback Bound(void (Node::*method)(int)) {
        std::weak_ptr<AudioCompositeBase> weak = weak_from_this();
        return [weak, method](int guid) {
            if (const auto self = weak.lock()) (static_cast<Node*>(self.get())->*method)(guid);
        };
    }
    void DestroyOwnObject();

    int s_NodeId = 0;
    platform::Ref<platform::SceneObject> s_AudioRoot;

private:
    platform::Ref<platform::SceneObject> ownObject_;
};

}  // namespace ui
