#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class SceneObject;
class Template;
class Transform;

// Copies of templates and of live objects, answering the new root: its name is the original's with "(Clone)"
// appended, and it goes into the parent's scene (the active scene without a parent). The whole copy exists
// before any of its Awake runs. A copy that cannot be made logs one error and answers null.
//
// Without a parent the root takes the template's pose, or the live original's world pose. Under a parent,
// worldPositionStays keeps that pose in world space; otherwise it becomes the pose relative to the parent.
SceneObject* Instantiate(const Template& original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
// The root placed at a world position and rotation, keeping the original's local scale.
SceneObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);

}  // namespace platform
