/*
 * Makes each copy in a fixed order: Build creates it inactive, the overload sets its parent and
 * pose, and Activated comes last, so the copy becomes active with its final place already set. A
 * live original is first turned into a temporary Template and then takes the same path.
 */
#include "platform/Instantiate.h"

#include "platform/Log.h"
#include "platform/ObjectTreeError.h"
#include "platform/ObjectTreeReader.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/World.h"

namespace platform {
namespace {

// The copy, built inactive at the root of the scene it is going to.
SceneObject* Build(const Template& original, Transform* parent) {
    // A parent that is in no scene gives null here, and the active scene is used as if there were
    // no parent.
    Scene* scene = parent ? parent->gameObject().scene() : nullptr;
    try {
        SceneObject* root =
            ObjectTreeReader::Build(original.tree(), scene ? *scene : World::Get().activeScene());
        root->SetName(root->name() + "(Clone)");
        return root;
    } catch (const ObjectTreeError& e) {
        Log::Error(e.Describe("'" + original.sourceName() + "'"));
        return nullptr;
    }
}

// Passes null on, so a failed Build needs no test in the callers that have nothing else to do.
SceneObject* Activated(SceneObject* root, const Template& original) {
    if (root) ObjectTreeReader::Activate(*root, original.tree());
    return root;
}

}  // namespace

SceneObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    SceneObject* root = Build(original, parent);
    if (root && parent) root->transform().SetParent(parent, worldPositionStays);
    return Activated(root, original);
}

SceneObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    SceneObject* root = Build(original, parent);
    if (!root) return nullptr;
    // Done before the pose is set, since a change of parent afterwards could move the root away
    // from the requested place.
    if (parent) root->transform().SetParent(parent, false);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return Activated(root, original);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    const auto copy = Template::FromObject(original);
    if (!copy) return nullptr;
    SceneObject* root = Build(*copy, parent);
    if (!root) return nullptr;
    Transform& t = root->transform();
    if (parent && !worldPositionStays) {
        t.SetParent(parent, false);
    } else {
        t.SetPosition(original.transform().position());
        t.SetRotation(original.transform().rotation());
        // The copy has no parent yet, so its local scale is its world scale: an original of scale
        // 3 under a parent of scale 2 gives 6 here. SetParent with true then keeps that pose.
        t.SetLocalScale(original.transform().lossyScale());
        if (parent) t.SetParent(parent, true);
    }
    return Activated(root, *copy);
}

SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    const auto copy = Template::FromObject(original);
    return copy ? Instantiate(*copy, position, rotation, parent) : nullptr;
}

}  // namespace platform
