/*
 * Forwards object queries to the owner and keeps the component's message handlers by method name.
 */
#include "platform/Component.h"

#include "platform/SceneObject.h"

namespace platform {

// The owner is dereferenced unchecked here and below, so the component must already belong to an
// object.
Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return owner_->CompareTag(tag); }

void Component::RegisterMessageHandler(const std::string& method, MessageHandler handler) {
    // The map is made at the first registration, so components without handlers carry just a null
    // pointer. Registering a name again replaces its handler.
    if (!messageHandlers_) messageHandlers_ = std::make_unique<std::unordered_map<std::string, MessageHandler>>();
    (*messageHandlers_)[method] = std::move(handler);
}

const Component::MessageHandler* Component::FindMessageHandler(const std::string& method) const {
    if (!messageHandlers_) return nullptr;
    auto it = messageHandlers_->find(method);
    return it == messageHandlers_->end() ? nullptr : &it->second;
}

}  // namespace platform
