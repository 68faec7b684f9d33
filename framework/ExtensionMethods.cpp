/*
 * Resets transforms, and shows or hides objects through their scale.
 */
#include "framework/ExtensionMethods.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace framework {

void ExtensionMethods::ResetTransformation(platform::Transform& transform) {
    transform.SetPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

void ExtensionMethods::SetVisible(platform::SceneObject& object, bool visible) {
    if (!object.activeSelf()) object.SetActive(true);
    object.transform().SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

// Looks at the scale alone: an inactive object with scale 1 counts as visible, and only a scale of
// exactly zero on all axes counts as hidden.
bool ExtensionMethods::IsVisible(const platform::SceneObject& object) {
    return object.transform().localScale() != glm::vec3(0.0f);
}

}  // namespace framework
