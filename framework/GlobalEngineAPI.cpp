/*
 * Guards the platform's copy and destroy calls, so callers can pass null without a check of their
 * own. The pointer is still dereferenced to ask IsDestroying, so it must be null or refer to an
 * object that still exists.
 */
#include "framework/GlobalEngineAPI.h"

#include "platform/Instantiate.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"

namespace framework {

platform::SceneObject* GlobalEngineAPI::Instantiate(const platform::Template* original) {
    return original ? platform::Instantiate(*original) : nullptr;
}

platform::SceneObject* GlobalEngineAPI::Instantiate(const platform::SceneObject* original) {
    // A live object can be on its way out, so it needs a second check that a template does not.
    if (!original || original->IsDestroying()) return nullptr;
    return platform::Instantiate(*original);
}

platform::SceneObject* GlobalEngineAPI::Instantiate(const platform::Template* original,
                                                    const glm::vec3& position, const glm::quat& rotation) {
    return original ? platform::Instantiate(*original, position, rotation) : nullptr;
}

platform::SceneObject* GlobalEngineAPI::Instantiate(const platform::SceneObject* original,
                                                    const glm::vec3& position, const glm::quat& rotation) {
    if (!original || original->IsDestroying()) return nullptr;
    return platform::Instantiate(*original, position, rotation);
}

void GlobalEngineAPI::Destroy(platform::Object* object) {
    // Goes through the delayed overload so that both forms share one set of checks.
    Destroy(object, 0.0f);
}

void GlobalEngineAPI::Destroy(platform::Object* object, float delaySeconds) {
    if (!object || object->IsDestroying()) return;
    platform::Destroy(object, delaySeconds);
}

}  // namespace framework
