/*
 * Gives each object an id from an atomic counter and a shared handle, cleared on destruction so
 * that a Ref outliving the object finds null; destroying null does nothing.
 */
#include "platform/Object.h"

#include <atomic>

#include "platform/World.h"

namespace platform {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++), handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::~Object() { handle_->target = nullptr; }

void Destroy(Object* object, float delaySeconds) {
    if (object) World::Get().QueueDestroy(*object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (object) World::Get().DestroyNow(*object);
}

}  // namespace platform
