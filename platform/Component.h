#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Object.h"

namespace platform {

class SceneObject;
class Transform;

// Something attached to a scene object. Awake runs once, when the object is first active in the hierarchy;
// OnDestroy runs when it is removed (only when Awake ran).
class Component : public Object {
public:
    using MessageHandler = std::function<void(const std::string& argument)>;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnDestroy() {}

    // What SendMessage(objectName, method, text) reaches on this component's object.
    void RegisterMessageHandler(const std::string& method, MessageHandler handler);
    const MessageHandler* FindMessageHandler(const std::string& method) const;

    bool IsAwake() const { return awoken_; }

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    bool awoken_ = false;
    std::unique_ptr<std::unordered_map<std::string, MessageHandler>> messageHandlers_;
};

}  // namespace platform
