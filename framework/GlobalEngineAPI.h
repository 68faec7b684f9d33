#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {
class Object;
class SceneObject;
class Template;
}  // namespace platform

namespace framework {

// The engine's object creation and destruction with their null checks in one place.
class GlobalEngineAPI {
public:
    // The engine's copy of the template or live object; null when there is none to copy.
    static platform::SceneObject* Instantiate(const platform::Template* original);
    static platform::SceneObject* Instantiate(const platform::SceneObject* original);
    static platform::SceneObject* Instantiate(const platform::Template* original, const glm::vec3& position,
                                              const glm::quat& rotation);
    static platform::SceneObject* Instantiate(const platform::SceneObject* original,
                                              const glm::vec3& position, const glm::quat& rotation);
    // Nothing happens for an absent object or one that is already being destroyed.
    static void Destroy(platform::Object* object);
    static void Destroy(platform::Object* object, float delaySeconds);
};

}  // namespace framework
