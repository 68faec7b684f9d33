#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Instantiate.h"
#include "platform/Template.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshFilter.h"
#include "tests/platform/PhysicsFixture.h"

namespace platform_tests {
namespace {

using platform::BoxCollider;
using platform::CapsuleCollider;
using platform::Collider;
using platform::MeshCollider;
using platform::Physics;
using platform::Rigidbody;
using platform::SceneObject;
using platform::SphereCollider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class ColliderTest : public PhysicsFixture {
protected:
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (auto* c : colliders) names.push_back(c->gameObject().name());
        return names;
    }
};

struct RestCase {
    const char* name;
    std::function<void(SceneObject&)> make;
    float restHeight;  // of the object's origin on a floor at height 0
};

class RestTest : public ColliderTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, AFallingShapeComesToRestOnTheFloorAtItsOwnHeight) {
    Floor();
    auto* object = SceneObject::Create(GetParam().name);
    object->transform().SetPosition({1.0f, 4.0f, 2.0f});
    GetParam().make(*object);
    object->AddComponent<Rigidbody>();
    Steps(150);
    const glm::vec3 p = object->transform().position();
    EXPECT_NEAR(p.y, GetParam().restHeight, 0.03f);
    // Round shapes may roll a little on landing.
    EXPECT_NEAR(p.x, 1.0f, 0.25f);
    EXPECT_NEAR(p.z, 2.0f, 0.25f);
    EXPECT_NEAR(BodyOf(object)->velocity().y, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RestTest,
    ::testing::Values(
        RestCase{"Box",
                 [](SceneObject& o) {
                     o.AddComponent<BoxCollider>()->SetSize({1.0f, 0.6f, 1.0f});
                 },
                 0.3f},
        RestCase{"OffCentreBox",
                 [](SceneObject& o) {
                     auto* box = o.AddComponent<BoxCollider>();
                     box->SetCenter({0.0f, -1.0f, 0.0f});
                     box->SetSize({1.0f, 1.0f, 1.0f});
                 },
                 1.5f},
        RestCase{"Sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0.7f); }, 0.7f},
        RestCase{"ScaledSphere",
                 [](SceneObject& o) {
                     o.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
                     o.AddComponent<SphereCollider>();
                 },
                 1.0f},
        RestCase{"Capsule",
                 [](SceneObject& o) {
                     auto* capsule = o.AddComponent<CapsuleCollider>();
                     capsule->SetRadius(0.25f);
                     capsule->SetHeight(2.0f);
                 },
                 1.0f},
        RestCase{"LyingCapsule",
                 [](SceneObject& o) {
                     auto* capsule = o.AddComponent<CapsuleCollider>();
                     capsule->SetRadius(0.25f);
                     capsule->SetDirection(0);
                 },
                 0.25f},
        RestCase{"ScaledBox",
                 [](SceneObject& o) {
                     o.transform().SetLocalScale({2.0f, -2.0f, 2.0f});
                     o.AddComponent<BoxCollider>();
                 },
                 1.0f},
        RestCase{"MeshBounds",
                 [](SceneObject& o) {
                     o.transform().SetLocalScale({1.0f, 3.0f, 1.0f});
                     o.AddComponent<platform::MeshFilter>()->SetSharedMesh(
                         platform::Mesh::Primitive(platform::PrimitiveType::Cube));
                     o.AddComponent<MeshCollider>();
                 },
                 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, APartOnAChildObjectShapesItsParentsBody) {
    Floor();
    auto* arrow = SceneObject::Create("Arrow");
    arrow->transform().SetPosition({0.0f, 3.0f, 0.0f});
    auto* tip = SceneObject::Create("Tip");
    tip->transform().SetParent(&arrow->transform(), false);
    tip->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    auto* box = tip->AddComponent<BoxCollider>();
    auto* body = arrow->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    Steps(100);
    EXPECT_NEAR(arrow->transform().position().y, 1.5f, 0.03f) << "the tip, a metre below, rests on the floor";
    EXPECT_NEAR(tip->transform().localPosition().y, -1.0f, 1e-4f);

    tip->SetActive(false);
    Steps(50);
    EXPECT_LT(arrow->transform().position().y, 0.0f) << "without its only part it falls through";
}

TEST_F(ColliderTest, ADisabledOrShrunkColliderLetsThingsThrough) {
    auto* floor = Floor();
    auto* ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(50);
    EXPECT_LT(ball->transform().position().y, -1.0f);

    floor->GetComponent<BoxCollider>()->SetEnabled(true);
    floor->transform().SetLocalScale(glm::vec3(0.0f));
    ball->transform().SetPosition({0.0f, 2.0f, 0.0f});
    BodyOf(ball)->SetVelocity(glm::vec3(0.0f));
    Steps(50);
    EXPECT_LT(ball->transform().position().y, -1.0f) << "a collider of scale zero touches nothing";

    floor->transform().SetLocalScale(glm::vec3(1.0f));
    ball->transform().SetPosition({0.0f, 2.0f, 0.0f});
    BodyOf(ball)->SetVelocity(glm::vec3(0.0f));
    Steps(100);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
}

TEST_F(ColliderTest, AStaticColliderMovedByHandIsMetWhereItNowIs) {
    auto* floor = Floor();
    auto* ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    Steps(5);
    floor->transform().SetPosition({0.0f, -10.5f, 0.0f});
    Steps(150);
    EXPECT_NEAR(ball->transform().position().y, -9.5f, 0.03f);
}

TEST_F(ColliderTest, AKinematicBodyUnderAFallingBodyTravelsWithIt) {
    auto* block = Ball("Block", {0.0f, 10.0f, 0.0f});
    auto* arrow = Ball("Arrow", {5.0f, 10.0f, 0.0f}, 0.2f);
    BodyOf(arrow)->SetIsKinematic(true);
    arrow->GetComponent<Collider>()->SetIsTrigger(true);
    arrow->transform().SetParent(&block->transform());
    Steps(25);
    const float fallen = 10.0f - block->transform().position().y;
    EXPECT_GT(fallen, 1.0f);
    EXPECT_NEAR(arrow->transform().position().y, 10.0f - fallen, 1e-4f);
    EXPECT_THAT(Names(Physics::OverlapSphere(arrow->transform().position(), 0.1f)), ElementsAre("Arrow"))
        << "its collider went along";
}

TEST_F(ColliderTest, OverlapSphereFindsWhatTouchesTheBallOnTheLayersOfTheMask) {
    auto make = [](const std::string& name, const glm::vec3& at, int layer) {
        auto* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>();
        return o;
    };
    make("Inside", {0.0f, 0.0f, 0.0f}, 0);
    make("Touching", {2.4f, 0.0f, 0.0f}, 0);
    make("Away", {0.0f, 3.0f, 0.0f}, 0);
    make("Trigger", {0.0f, 0.0f, 1.0f}, 8)->GetComponent<Collider>()->SetIsTrigger(true);
    make("Disabled", {0.0f, -1.0f, 0.0f}, 0)->GetComponent<Collider>()->SetEnabled(false);
    make("Inactive", {-1.0f, 0.0f, 0.0f}, 0)->SetActive(false);
    auto* body = Ball("Body", {0.0f, 0.0f, -1.0f});
    BodyOf(body)->SetUseGravity(false);
    auto* part = SceneObject::Create("Part");
    part->SetLayer(8);
    part->transform().SetParent(&body->transform(), false);
    part->AddComponent<SphereCollider>();

    EXPECT_THAT(Names(Physics::OverlapSphere(glm::vec3(0.0f), 2.0f)),
                UnorderedElementsAre("Inside", "Touching", "Trigger", "Body", "Part"));
    EXPECT_THAT(Names(Physics::OverlapSphere(glm::vec3(0.0f), 2.0f, 1 << 8)),
                UnorderedElementsAre("Trigger", "Part"));
    EXPECT_THAT(Names(Physics::OverlapSphere(glm::vec3(0.0f), 2.0f, 1 << 3)), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 10.0f, 0.0f}, 1.0f)), IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere(glm::vec3(0.0f), -1.0f), IsEmpty());
}

TEST_F(ColliderTest, OverlapSphereSeesWhereBodiesAreNowAndForgetsDestroyedOnes) {
    auto* ball = Ball("Ball", {0.0f, 0.0f, 0.0f});
    BodyOf(ball)->SetUseGravity(false);
    BodyOf(ball)->SetVelocity({10.0f, 0.0f, 0.0f});
    Steps(50);
    EXPECT_THAT(Names(Physics::OverlapSphere(glm::vec3(0.0f), 1.0f)), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapSphere({10.0f, 0.0f, 0.0f}, 1.0f)), ElementsAre("Ball"));
    platform::Destroy(ball);
    EXPECT_THAT(Names(Physics::OverlapSphere({10.0f, 0.0f, 0.0f}, 1.0f)), IsEmpty())
        << "marked for destruction, it takes no part any more";
}

TEST_F(ColliderTest, ObjectTreesDeclareBodiesAndCollidersWithTheirFields) {
    auto tree = platform::Template::Parse("test/physics.json", R"({
        "name": "Crate", "tag": "brick", "layer": 5,
        "transform": {"fields": {"localPosition": [0, 6, 0]}},
        "components": [
            {"type": "Platform.Rigidbody", "fields": {"mass": 3, "isKinematic": true, "useGravity": false}},
            {"type": "Platform.BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 2, 2]}},
            {"type": "Platform.SphereCollider", "fields": {"radius": 2, "isTrigger": true, "enabled": false}},
            {"type": "Platform.CapsuleCollider", "fields": {"radius": 0.2, "height": 3, "direction": 2}},
            {"type": "Platform.MeshCollider", "fields": {"isTrigger": true}}
        ]})");
    ASSERT_TRUE(tree) << (logLines.empty() ? "" : logLines.back());
    auto* crate = platform::Instantiate(*tree);
    auto* body = crate->GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    auto* box = crate->GetComponent<BoxCollider>();
    EXPECT_EQ(box->center(), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(box->size(), glm::vec3(2.0f));
    auto* sphere = crate->GetComponent<SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->radius(), 2.0f);
    EXPECT_TRUE(sphere->isTrigger());
    EXPECT_FALSE(sphere->enabled());
    auto* capsule = crate->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_FLOAT_EQ(capsule->height(), 3.0f);
    EXPECT_TRUE(crate->GetComponent<MeshCollider>()->isTrigger());

    EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 7.5f, 0.0f}, 0.1f, 1 << 5)), ElementsAre("Crate(Clone)"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 6.0f, 1.4f}, 0.01f, 1 << 5)), ElementsAre("Crate(Clone)"))
        << "the capsule along z";
}

TEST_F(ColliderTest, ObjectTreesRefuseUnknownPhysicsFieldsAndValuesOfTheWrongKind) {
    EXPECT_FALSE(platform::Template::Parse("test/bad.json", R"({"name": "A", "components": [
        {"type": "Platform.Rigidbody", "fields": {"drag": 1}}]})"));
    EXPECT_FALSE(platform::Template::Parse("test/bad.json", R"({"name": "A", "components": [
        {"type": "Platform.BoxCollider", "fields": {"size": "big"}}]})"));
    EXPECT_FALSE(platform::Template::Parse("test/bad.json", R"({"name": "A", "components": [
        {"type": "Platform.Collider"}]})"))
        << "the base is never made by name";
}

}  // namespace
}  // namespace platform_tests
