/*
 * Runs ItemPicker in a headless world with real input routing: queued mouse events are taken up as
 * frames run and reach the picker's touch hooks through the InputManager. The registrations are
 * made by the creation hook, so a subclass that replaces it hears nothing. The remaining tests
 * cover the projection of screen points onto the ground plane, the loading of scene values from a
 * template, and the release of a caught body on restart.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ItemPicker.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Instantiate.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/InputManager.h"

namespace {

using platform::InputEvent;

// Writes the touch hooks that reach it.
class Picker : public game::ItemPicker {
public:
    std::vector<std::string> heard;
    void onTouchBegin(float, float) override { heard.push_back("begin"); }
    void onTouchMove(float, float) override { heard.push_back("move"); }
    void onTouchHold(float, float) override { heard.push_back("hold"); }
    void onTouchEnd(float, float) override { heard.push_back("end"); }
};

// Replaces the creation hook, as the battle's touch control does.
class OwnCreation : public Picker {
public:
    // The base version is not called, so neither its touch registrations nor its ground plane
    // set-up take place.
    void Awake() override {}
};

class ItemPickerTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The world has to exist before input can be attached to it, so this follows the base
        // set-up.
        platform::Input::Attach(platform::World::Get());
        // Called only so that the manager exists before the first event; the result is not needed.
        ui::InputManager::Instance();
    }

    // A press at the point held for a frame, a move, and the release.
    void Drag() {
        platform::Input::Queue(InputEvent::MouseDown(0, {100.0f, 100.0f}));
        // Two frames, because the hold needs a frame in which the button is still down after the
        // press. Move and release then get frames of their own, so each is seen separately.
        RunFrames(2);
        platform::Input::Queue(InputEvent::MouseMove({140.0f, 120.0f}));
        RunFrames(1);
        platform::Input::Queue(InputEvent::MouseUp(0, {140.0f, 120.0f}));
        RunFrames(1);
    }
    static bool Heard(const Picker& picker, const std::string& hook) {
        return std::find(picker.heard.begin(), picker.heard.end(), hook) != picker.heard.end();
    }
    // A camera 10 up, looking straight down or straight up.
    static platform::Camera* CameraLooking(bool down) {
        // The height matters: from y = 10 a downward ray meets the ground plane at y = 0, while an
        // upward ray never does.
        auto* object = platform::SceneObject::Create("SceneCamera");
        object->transform().SetPosition({0.0f, 10.0f, 0.0f});
        object->transform().SetRotation(platform::Transform::FromEuler({down ? 90.0f : -90.0f, 0, 0}));
        return object->AddComponent<platform::Camera>();
    }
};

TEST_F(ItemPickerTest, CreationListensToMoveHoldAndEndButNotBeginUntilDestroyed) {
    auto* picker = platform::SceneObject::Create("Picker")->AddComponent<Picker>();
    Drag();
    EXPECT_TRUE(Heard(*picker, "move"));
    EXPECT_TRUE(Heard(*picker, "hold"));
    EXPECT_TRUE(Heard(*picker, "end"));
    // The drag does start with a press, so the silence shows that no begin hook was registered.
    EXPECT_FALSE(Heard(*picker, "begin"));

    // The registrations leave with the component; a new one is heard alone.
    platform::DestroyImmediate(&picker->gameObject());
    auto* next = platform::SceneObject::Create("Next")->AddComponent<Picker>();
    Drag();
    EXPECT_EQ(std::count(next->heard.begin(), next->heard.end(), "end"), 1);
}

TEST_F(ItemPickerTest, ASubclassWithItsOwnCreationHookHearsNoTouchesAndHasNoGroundPlane) {
    auto* picker = platform::SceneObject::Create("Picker")->AddComponent<OwnCreation>();
    // A marker value: the base set-up would give a distance of 0, so finding 5 after the drag
    // shows that nothing rebuilt the plane while frames ran.
    picker->groundPlane.distance = 5.0f;
    Drag();
    EXPECT_TRUE(picker->heard.empty());
    EXPECT_EQ(picker->groundPlane.distance, 5.0f);
}

TEST_F(ItemPickerTest, ScreenPointsLandOnTheGroundThroughTheSceneCameraOrAtInfinity) {
    auto* picker = platform::SceneObject::Create("Picker")->AddComponent<game::ItemPicker>();
    EXPECT_EQ(picker->groundPlane.normal, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(picker->groundPlane.distance, 0.0f);
    // The centre of the screen gives a ray along the camera's axis, so x and z of the hit stay 0.
    const glm::vec2 centre = glm::vec2(platform::Camera::screenSize()) * 0.5f;
    // A point that can't be projected is reported as positive infinity in all three coordinates,
    // so callers can tell it from a real hit.
    const auto infinite = [](const glm::vec3& v) {
        return std::isinf(v.x) && v.x > 0 && std::isinf(v.y) && v.y > 0 && std::isinf(v.z) && v.z > 0;
    };

    EXPECT_TRUE(infinite(picker->screenToPlaneProjection(centre)));  // no camera yet

    // The ray's distance from the near plane is taken as the depth in front of the camera, so the point lies
    // the near plane's distance above the ground.
    picker->SetSceneCamera(CameraLooking(true));
    const glm::vec3 below = picker->screenToPlaneProjection(centre);
    EXPECT_NEAR(below.x, 0.0f, 1e-3f);
    // With a near distance n, the ray starts at height 10 - n and travels 10 - n to the ground.
    // Used as depth from the camera, that gives y = 10 - (10 - n) = n.
    EXPECT_NEAR(below.y, picker->SceneCamera()->nearClipPlane(), 1e-3f);
    EXPECT_NEAR(below.z, 0.0f, 1e-3f);

    picker->SetSceneCamera(CameraLooking(false));
    EXPECT_TRUE(infinite(picker->screenToPlaneProjection(centre)));
}

TEST_F(ItemPickerTest, ItsSceneValuesComeFromTheObjectTree) {
    // References are written as object names: "Eye" and "Hand" must resolve to the camera and the
    // joint on those children.
    const auto tree = platform::Template::Parse("Picker", R"({"name": "Battle",
      "components": [{"type": "game.ItemPicker", "fields": {"JumpCATCH_HEIGHT": 20, "SafeAreaHeight": 9,
                      "SafeAreaWidth": 5, "SceneCamera": "Eye", "CatchJoint": "Hand", "enabled": false}}],
      "children": [{"name": "Eye", "components": [{"type": "Platform.Camera"}]},
                   {"name": "Hand", "components": [{"type": "Platform.SpringJoint", "fields": {"spring": 50}}]}]})");
    ASSERT_TRUE(tree);
    platform::SceneObject* battle = platform::Instantiate(*tree);
    auto* picker = battle->GetComponent<game::ItemPicker>();
    ASSERT_NE(picker, nullptr);
    // 20, 9 and 5 all differ from the defaults checked below (15, 8 and 4), so a field that was
    // not read would be noticed.
    EXPECT_EQ(picker->JumpCATCH_HEIGHT, 20.0f);
    EXPECT_EQ(picker->SafeAreaHeight, 9.0f);
    EXPECT_EQ(picker->SafeAreaWidth, 5.0f);
    EXPECT_FALSE(picker->enabled());
    ASSERT_NE(picker->SceneCamera(), nullptr);
    EXPECT_EQ(picker->SceneCamera()->gameObject().name(), "Eye");
    ASSERT_NE(picker->CatchJoint(), nullptr);
    EXPECT_EQ(picker->CatchJoint()->spring, 50.0f);

    const auto defaults = platform::SceneObject::Create("Plain")->AddComponent<game::ItemPicker>();
    EXPECT_EQ(defaults->JumpCATCH_HEIGHT, 15.0f);
    EXPECT_EQ(defaults->SafeAreaHeight, 8.0f);
    EXPECT_EQ(defaults->SafeAreaWidth, 4.0f);
}

TEST_F(ItemPickerTest, ARestartLetsGoOfTheCaughtBody) {
    auto* picker = platform::SceneObject::Create("Picker")->AddComponent<game::ItemPicker>();
    // Both the missing argument and the missing joint have to be tolerated.
    picker->onGameRestart(std::nullopt);  // nothing to let go of
    auto* hand = platform::SceneObject::Create("Hand");
    hand->AddComponent<platform::Rigidbody>();
    auto* joint = hand->AddComponent<platform::SpringJoint>();
    auto* item = platform::SceneObject::Create("Item")->AddComponent<platform::Rigidbody>();
    joint->SetConnectedBody(item);
    picker->SetCatchJoint(joint);
    picker->onGameRestart(framework::MsgDispatcher::Args(1));
    EXPECT_EQ(joint->connectedBody(), nullptr);
    // Only the connection is cut; the item itself stays in the scene.
    EXPECT_NE(platform::SceneObject::Find("Item"), nullptr);
}

}  // namespace
