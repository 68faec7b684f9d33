#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"
#include "platform/render/Plane.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
class SceneObject;
}  // namespace platform

namespace game {

// Base of the battle's touch control: on creation it listens to the input manager's touch move, hold and end
// and lays a ground plane through the origin; it projects screen points onto that plane through the scene
// camera. Its touch hooks do nothing here; a subclass that replaces the creation hook registers none of them.
class ItemPicker : public platform::Behaviour {
public:
    float JumpCATCH_HEIGHT = 15.0f;
    float SafeAreaHeight = 8.0f;
    float SafeAreaWidth = 4.0f;
    platform::Plane groundPlane;

    // The spring that holds a caught item, and the camera of the scene.
    platform::SpringJoint* CatchJoint() const { return joint_.get(*this); }
    void SetCatchJoint(platform::SpringJoint* joint) { joint_.Set(joint); }
    platform::Camera* SceneCamera() const { return camera_.get(*this); }
    void SetSceneCamera(platform::Camera* camera) { camera_.Set(camera); }

    // Removes the three touch registrations.
    void OnDestroy() override;
    virtual void onTouchBegin(float x, float y);
    virtual platform::SceneObject* getObjByMousePoint(const glm::vec2& point);
    // Registers the three touch handlers and sets the ground plane: normal up, through the origin.
    void Awake() override;
    virtual void onTouchMove(float x, float y);
    virtual void onTouchHold(float x, float y);
    virtual void onTouchEnd(float x, float y);
    // Lets go of the caught item: the catch spring's connected body is cleared.
    virtual void onGameRestart(const framework::MsgArgs& args);

    // The world point of the screen position on the ground plane, seen through the scene camera; every
    // component positive infinity when the ray misses the plane or there is no camera.
    glm::vec3 screenToPlaneProjection(const glm::vec2& position) const;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    platform::TreeRef<platform::SpringJoint> joint_;
    platform::TreeRef<platform::Camera> camera_;
};

}  // namespace game
