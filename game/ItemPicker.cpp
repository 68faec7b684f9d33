/*
 * Connects an object in the scene to the touch input and turns screen positions into world points.
 * Awake registers three handlers and OnDestroy takes the same three away, so the two lists have to
 * stay in step. The handlers are empty virtual hooks for subclasses to fill. The spring and the
 * camera come from the object tree and may be null, which the methods using them check.
 */
#include "game/ItemPicker.h"

#include <limits>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "ui/InputManager.h"

namespace game {
namespace {

// The constant is there for its initialiser, which registers the component and its fields during
// static initialisation.
[[maybe_unused]] const bool registered = platform::RegisterComponent<ItemPicker, platform::Behaviour>(
    "game.ItemPicker", ItemPicker::ObjectTreeFields());

using Handle = ui::InputManager::OnTouchHandle;

}  // namespace

std::vector<platform::FieldAccessor> ItemPicker::ObjectTreeFields() {
    using platform::MemberField;
    return {MemberField<ItemPicker>("JumpCATCH_HEIGHT", &ItemPicker::JumpCATCH_HEIGHT),
            MemberField<ItemPicker>("SafeAreaHeight", &ItemPicker::SafeAreaHeight),
            MemberField<ItemPicker>("SafeAreaWidth", &ItemPicker::SafeAreaWidth),
            QUELLMOOR_TREE_REF(ItemPicker, CatchJoint, joint_),
            QUELLMOOR_TREE_REF(ItemPicker, SceneCamera, camera_)};
}

void ItemPicker::Awake() {
    // A pointer to a virtual member calls the override, so a subclass that keeps this Awake
    // receives touches in its own handlers.
    ui::InputManager::AddTouchMoveListener(Handle::Bind(this, &ItemPicker::onTouchMove));
    ui::InputManager::AddTouchEndListener(Handle::Bind(this, &ItemPicker::onTouchEnd));
    ui::InputManager::AddTouchHoldListener(Handle::Bind(this, &ItemPicker::onTouchHold));
    groundPlane = platform::Plane(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f));
}

void ItemPicker::OnDestroy() {
    // A manager that is gone took the registrations with it; asking for it would make a new one.
    if (!platform::SceneObject::Find(ui::InputManager::kObjectName)) return;
    // Binding the same object and method again names the registration to remove; no handle is
    // stored.
    ui::InputManager::RemoveTouchMoveListener(Handle::Bind(this, &ItemPicker::onTouchMove));
    ui::InputManager::RemoveTouchEndListener(Handle::Bind(this, &ItemPicker::onTouchEnd));
    ui::InputManager::RemoveTouchHoldListener(Handle::Bind(this, &ItemPicker::onTouchHold));
}

void ItemPicker::onTouchBegin(float /*x*/, float /*y*/) {}

platform::SceneObject* ItemPicker::getObjByMousePoint(const glm::vec2& /*point*/) {
    return nullptr;
}

void ItemPicker::onTouchMove(float /*x*/, float /*y*/) {}

void ItemPicker::onTouchHold(float /*x*/, float /*y*/) {}

void ItemPicker::onTouchEnd(float /*x*/, float /*y*/) {}

void ItemPicker::onGameRestart(const framework::MsgArgs& /*args*/) {
    // Without a spring there is nothing to let go of.
    if (platform::SpringJoint* joint = CatchJoint()) joint->SetConnectedBody(nullptr);
}

glm::vec3 ItemPicker::screenToPlaneProjection(const glm::vec2& position) const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const platform::Camera* camera = SceneCamera();
    float distance = 0.0f;
    // The order matters: the camera is checked before it builds the ray, and distance is filled by
    // the Raycast that the return below relies on.
    if (!camera || !groundPlane.Raycast(camera->ScreenPointToRay(glm::vec3(position, 0.0f)), distance))
        return glm::vec3(kInfinity);
    return camera->ScreenToWorldPoint(glm::vec3(position, distance));
}

}  // namespace game
