/*
 * Copies objects with the overloads of platform::Instantiate, from a parsed Template or from a
 * live SceneObject, and checks the result. The tests build a source, copy it, then compare the
 * copy's pose, parent, components, children and scene with numbers worked out by hand. Component
 * hooks write into the shared Journal(), which shows when a copy woke, started or was destroyed.
 * Frames advance when a test calls RunFrames, so whatever is seen before that happened inside
 * Instantiate.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/Instantiate.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "tests/platform/SceneTestComponents.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Template;
using platform::Transform;
using namespace scenetest;

class InstantiateTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The exact comparisons of the journal need it to start empty.
        Journal().clear();
    }

    // Tests rely on these values: speed 5 shows whether a copy was altered, the label turns up in
    // entries such as "Awake arrow", and Tip shows that children come along.
    static Template Arrow() {
        auto t = Template::Parse("templates/arrow.json", R"({"name": "Arrow", "tag": "Shot",
            "transform": {"fields": {"localPosition": [1, 0, 0], "localRotation": [0, 90, 0]}},
            "components": [{"type": "Tests.Mover", "fields": {"speed": 5}},
                           {"type": "Tests.Recorder", "fields": {"label": "arrow"}}],
            "children": [{"name": "Tip", "transform": {"fields": {"localPosition": [0, 0, 1]}}}]})");
        EXPECT_TRUE(t.has_value());
        return *t;
    }

    // A parent at (10, 0, 0), turned 90 degrees about y and scaled by 2.
    static Transform& Parent() {
        // Each call makes a new object. A child's local offset is scaled, turned, then moved: (1,
        // 0, 0) becomes (2, 0, 0), then (0, 0, -2), and lands at (10, 0, -2).
        SceneObject* parent = SceneObject::Create("Parent");
        parent->transform().SetLocalPosition({10, 0, 0});
        parent->transform().SetLocalEulerAngles({0, 90, 0});
        parent->transform().SetLocalScale({2, 2, 2});
        return parent->transform();
    }

    int ErrorCount() const {
        return static_cast<int>(std::count(logTypes.begin(), logTypes.end(), platform::LogType::Error));
    }
};

// Compares with a tolerance, because turning by 90 degrees in float arithmetic leaves tiny
// remainders where the exact result is 0.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// With a parent and worldPositionStays false, the template's pose is local to the parent, so (1,
// 0, 0) lands at (10, 0, -2) and facing +x becomes facing -z. With true, the same numbers are a
// world pose and the parent doesn't shift them.
TEST_F(InstantiateTest, ATemplateCopyIsPlacedByParentAndWorldPositionStays) {
    struct Case {
        const char* what;
        bool withParent;
        bool worldPositionStays;
        glm::vec3 position;
        glm::vec3 forward;
    };
    // The template's pose: at (1, 0, 0), facing +x.
    const Case cases[] = {
        {"no parent", false, false, {1, 0, 0}, {1, 0, 0}},
        {"pose relative to the parent", true, false, {10, 0, -2}, {0, 0, -1}},
        {"pose kept in the world", true, true, {1, 0, 0}, {1, 0, 0}},
    };
    const Template arrow = Arrow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* parent = c.withParent ? &Parent() : nullptr;
        SceneObject* copy = platform::Instantiate(arrow, parent, c.worldPositionStays);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform().parent(), parent);
        ExpectNear(copy->transform().position(), c.position);
        ExpectNear(copy->transform().forward(), c.forward);
        EXPECT_EQ(copy->name(), "Arrow(Clone)");
        EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name(), "Tip");
    }
}

// The position and rotation passed in are world values, so the parent at (10, 0, 0) doesn't shift
// them. The scale isn't compensated: (3, 3, 3) stays the local scale although the parent scales by
// 2.
TEST_F(InstantiateTest, ATemplateCopyAtAPositionAndRotationKeepsItsLocalScale) {
    auto t =
        Template::Parse("templates/block.json", R"({"transform": {"fields": {"localScale": [3, 3, 3]}}})");
    ASSERT_TRUE(t.has_value());
    Transform& parent = Parent();
    SceneObject* copy =
        platform::Instantiate(*t, glm::vec3(5, 6, 7), Transform::FromEuler({0, 180, 0}), &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &parent);
    ExpectNear(copy->transform().position(), {5, 6, 7});
    ExpectNear(copy->transform().forward(), {0, 0, -1});
    ExpectNear(copy->transform().localScale(), {3, 3, 3});
}

TEST_F(InstantiateTest, CopiesOfOneTemplateAreIndependent) {
    const Template arrow = Arrow();
    SceneObject* first = platform::Instantiate(arrow);
    SceneObject* second = platform::Instantiate(arrow);
    ASSERT_TRUE(first && second);
    first->GetComponent<Mover>()->speed = 99;
    first->transform().GetChild(0)->gameObject().SetName("Bent");
    EXPECT_FLOAT_EQ(second->GetComponent<Mover>()->speed, 5.0f);
    EXPECT_EQ(second->transform().GetChild(0)->gameObject().name(), "Tip");
    // A third copy, made after the first was changed, shows that the template kept its speed of 5.
    // It also accounts for the third Awake entry below.
    EXPECT_FLOAT_EQ(platform::Instantiate(arrow)->GetComponent<Mover>()->speed, 5.0f);

    Ref<SceneObject> kept = second;
    // Marked before any frame has run, so two of the three copies get to Start.
    platform::Destroy(first);
    RunFrames(1);
    EXPECT_TRUE(kept);
    // The destroyed copy never starts.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake arrow", "Awake arrow", "Awake arrow", "Start arrow",
                                                   "Start arrow", "OnDestroy arrow"}));
}

TEST_F(InstantiateTest, ALiveObjectIsCopiedDeeplyWithItsCurrentState) {
    // The root has a Panel as its transform, so the copy must recreate the transform's actual type
    // and that type's own fields.
    SceneObject* original = SceneObject::Create("Cart", nullptr, std::make_unique<Panel>());
    static_cast<Panel&>(original->transform()).anchorMax = {0.5f, 0.75f};
    original->SetTag("Wagon");
    original->SetLayer(4);
    auto* mover = original->AddComponent<FastMover>();
    mover->speed = 7;
    mover->boost = 8;
    mover->title = "Rolling";
    mover->SetEnabled(false);
    SceneObject* wheel = SceneObject::Create("Wheel");
    wheel->transform().SetParent(&original->transform(), false);
    wheel->transform().SetLocalPosition({0, -1, 0});
    wheel->AddComponent<Recorder>()->label = "wheel";
    SceneObject* spare = SceneObject::Create("Spare");
    spare->transform().SetParent(&wheel->transform(), false);
    spare->SetActive(false);
    SceneObject* lost = SceneObject::Create("Lost");
    lost->transform().SetParent(&original->transform(), false);
    platform::Destroy(lost);  // marked: not copied
    // Drops the original wheel's Awake, so the check below sees just what copying caused.
    Journal().clear();

    SceneObject* copy = platform::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Cart(Clone)");
    EXPECT_EQ(copy->tag(), "Wagon");
    EXPECT_EQ(copy->layer(), 4);
    auto* panel = dynamic_cast<Panel*>(&copy->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.75f);
    auto* copiedMover = copy->GetComponent<FastMover>();
    ASSERT_NE(copiedMover, nullptr);
    EXPECT_FLOAT_EQ(copiedMover->speed, 7.0f);
    EXPECT_FLOAT_EQ(copiedMover->boost, 8.0f);
    EXPECT_EQ(copiedMover->title, "Rolling");
    EXPECT_FALSE(copiedMover->enabled());
    ASSERT_EQ(copy->transform().childCount(), 1);
    Transform* copiedWheel = copy->transform().Find("Wheel");
    ASSERT_NE(copiedWheel, nullptr);
    ExpectNear(copiedWheel->localPosition(), {0, -1, 0});
    EXPECT_EQ(copiedWheel->gameObject().GetComponent<Recorder>()->label, "wheel");
    Transform* copiedSpare = copy->transform().Find("Wheel/Spare");
    ASSERT_NE(copiedSpare, nullptr);
    EXPECT_FALSE(copiedSpare->gameObject().activeSelf());
    // No frame has run since the copy, so its recorder woke inside Instantiate.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Awake wheel"});

    // Changing the copy must leave the original as it was, and removing the original must leave
    // the copy's hierarchy in place.
    copiedMover->speed = 1;
    copiedWheel->SetLocalPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(mover->speed, 7.0f);
    ExpectNear(wheel->transform().localPosition(), {0, -1, 0});
    Ref<SceneObject> kept = copy;
    platform::DestroyImmediate(original);
    EXPECT_TRUE(kept);
    EXPECT_NE(copy->transform().Find("Wheel/Spare"), nullptr);
}

// Under Parent() the child's local (1, 0, 0) is world (10, 0, -2). Copied without a parent it
// keeps that world pose, and the parent's scale of 2 goes into its local scale. Under Other at (0,
// 3, 0) it keeps its local pose and lands at (1, 3, 0), unless true is passed to keep the world
// position.
TEST_F(InstantiateTest, ALiveChildIsCopiedAtItsWorldPoseOrItsLocalPoseUnderANewParent) {
    Transform& holder = Parent();
    SceneObject* child = SceneObject::Create("Child");
    child->transform().SetParent(&holder, false);
    child->transform().SetLocalPosition({1, 0, 0});
    const glm::vec3 worldPosition = child->transform().position();
    const glm::vec3 worldForward = child->transform().forward();

    SceneObject* loose = platform::Instantiate(*child);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().parent(), nullptr);
    ExpectNear(loose->transform().position(), worldPosition);
    ExpectNear(loose->transform().forward(), worldForward);
    ExpectNear(loose->transform().localScale(), {2, 2, 2});

    SceneObject* other = SceneObject::Create("Other");
    other->transform().SetLocalPosition({0, 3, 0});
    SceneObject* placed = platform::Instantiate(*child, &other->transform());
    ASSERT_NE(placed, nullptr);
    ExpectNear(placed->transform().localPosition(), {1, 0, 0});
    ExpectNear(placed->transform().position(), {1, 3, 0});

    SceneObject* stayed = platform::Instantiate(*child, &other->transform(), true);
    ASSERT_NE(stayed, nullptr);
    ExpectNear(stayed->transform().position(), worldPosition);
}

// The parent decides the scene, for the copy's child Tip as well as for its root.
TEST_F(InstantiateTest, ACopyGoesIntoItsParentsScene) {
    SceneObject* keeper = SceneObject::Create("Keeper");
    keeper->DontDestroyOnLoad();
    SceneObject* copy = platform::Instantiate(Arrow(), &keeper->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scene(), &platform::World::Get().persistentScene());
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().scene(), &platform::World::Get().persistentScene());
}

TEST_F(InstantiateTest, ALiveObjectWithAnUnregisteredComponentIsNotCopied) {
    SceneObject* original = SceneObject::Create("Odd");
    SceneObject* inner = SceneObject::Create("Inner");
    inner->transform().SetParent(&original->transform(), false);
    // Marker is accepted and takes index 0, which puts the unregistered component at index 1 in
    // the reported path. The transform isn't counted in that list.
    inner->AddComponent<Marker>();
    inner->AddComponent<Unregistered>();
    // Counted once the originals exist: a refused copy must leave no half-built objects behind,
    // even when the refusal comes from a child.
    const std::size_t before = SceneObject::AllObjects().size();
    EXPECT_EQ(platform::Instantiate(*original), nullptr);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(
        Logged("Cannot read 'copy of Odd' at /children/0/components/1: component type "
               "'scenetest::Unregistered' is not registered"));
    EXPECT_EQ(SceneObject::AllObjects().size(), before);
}

}  // namespace
