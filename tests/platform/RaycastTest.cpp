#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/platform/PhysicsFixture.h"

namespace {

using platform::BoxCollider;
using platform::Physics;
using platform::SceneObject;
using platform_tests::PhysicsFixture;

// Unit boxes on the z axis in front of the origin: "Near" at z 5, "Far" at z 10.
class RaycastTest : public PhysicsFixture {
protected:
    SceneObject* Box(const std::string& name, float z, int layer = 0) {
        auto* box = SceneObject::Create(name);
        box->transform().SetPosition({0.0f, 0.0f, z});
        box->SetLayer(layer);
        box->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        return box;
    }
    static std::string NameHit(const std::optional<platform::RaycastHit>& hit) {
        return hit ? hit->collider->gameObject().name() : "none";
    }
};

TEST_F(RaycastTest, TheNearestColliderOnTheMaskWithinReachIsHit) {
    auto* near = Box("Near", 5.0f, 3);
    Box("Far", 10.0f);
    const glm::vec3 forward{0.0f, 0.0f, 1.0f};
    const float endless = std::numeric_limits<float>::infinity();
    struct Case {
        glm::vec3 origin;
        glm::vec3 direction;
        float maxDistance;
        int layerMask;
        const char* hit;
    };
    const Case cases[] = {
        {{0, 0, 0}, forward, endless, Physics::kAllLayers, "Near"},
        {{0, 0, 0}, forward * 7.0f, endless, Physics::kAllLayers, "Near"},  // the length does not matter
        {{0, 0, 0}, forward, endless, 1 << 0, "Far"},                       // Near's layer is masked out
        {{0, 0, 0}, forward, 4.0f, Physics::kAllLayers, "none"},            // out of reach
        {{0, 0, 0}, -forward, endless, Physics::kAllLayers, "none"},        // nothing behind
        {{0, 0, 0}, {0, 0, 0}, endless, Physics::kAllLayers, "none"},       // no direction
        {{0, 0, 20}, -forward, endless, Physics::kAllLayers, "Far"},
    };
    for (const Case& c : cases) {
        const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.layerMask);
        EXPECT_EQ(NameHit(hit), c.hit) << c.direction.z << " within " << c.maxDistance;
    }
    const auto hit = Physics::Raycast({0, 0, 0}, forward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);

    near->GetComponent<BoxCollider>()->SetIsTrigger(true);
    EXPECT_EQ(NameHit(Physics::Raycast({0, 0, 0}, forward)), "Near") << "triggers are hit too";
    near->SetActive(false);
    EXPECT_EQ(NameHit(Physics::Raycast({0, 0, 0}, forward)), "Far");
}

TEST_F(RaycastTest, APartOfABodyIsHitAsItsOwnCollider) {
    auto* body = Box("Body", 5.0f);
    body->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    auto* part = SceneObject::Create("Part");
    part->transform().SetParent(&body->transform());
    part->transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    part->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(NameHit(Physics::Raycast({3, 0, 0}, {0, 0, 1})), "Part");
    EXPECT_EQ(NameHit(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "Body");
}

// Tells which objects were pressed on.
class PressRecorder : public platform::Behaviour {
public:
    explicit PressRecorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnMouseDown() override { journal_.push_back(gameObject().name()); }

private:
    std::vector<std::string>& journal_;
};

class MouseDownTest : public RaycastTest {
protected:
    void SetUp() override {
        RaycastTest::SetUp();
        platform::Input::Attach(platform::World::Get());
        auto* camera = SceneObject::Create("Camera");
        camera->SetTag(platform::Camera::kMainCameraTag);
        camera->AddComponent<platform::Camera>();
    }
    void Press(glm::vec2 at) {
        platform::Input::Queue(platform::InputEvent::MouseDown(0, at));
        RunFrames(1);
        platform::Input::Queue(platform::InputEvent::MouseUp(0, at));
        RunFrames(1);
    }
    static glm::vec2 Middle() {
        return {platform::Screen::width() / 2.0f, platform::Screen::height() / 2.0f};
    }
};

TEST_F(MouseDownTest, APressOverAColliderTellsItsObjectOnce) {
    auto* near = Box("Near", 5.0f);
    near->AddComponent<PressRecorder>(journal);
    Box("Far", 10.0f)->AddComponent<PressRecorder>(journal);
    RunFrames(1);
    Press(Middle());
    EXPECT_EQ(journal, std::vector<std::string>{"Near"});
    Press({1.0f, 1.0f});
    EXPECT_EQ(journal, std::vector<std::string>{"Near"}) << "nothing under the corner";
    near->GetComponent<PressRecorder>()->SetEnabled(false);
    Press(Middle());
    EXPECT_EQ(journal, std::vector<std::string>{"Near"}) << "a disabled behaviour is not told";
}

}  // namespace
