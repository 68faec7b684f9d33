/*
 * Checks positions, rotations, scales and the parent hierarchy of Transform against values worked
 * out by hand. Make() builds a root object from local values, and the tests then link, move or
 * turn such objects and read them back in local or world space. Comparisons go through helpers
 * that allow for rounding and for the several ways to write one rotation. Tables of cases drive
 * the Euler, re-parenting and look-at tests, and the degenerate ones among them must give finite
 * results.
 */
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>
#include <glm/gtx/string_cast.hpp>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "tests/support/CaseName.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::SceneObject;
using platform::Transform;

// Absolute, not relative: the values compared here are small, so rounding stays well below it.
constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected,
                                float tolerance = kTolerance) {
    for (int i = 0; i < 3; ++i) {
        // The finite check has to be there because a comparison with NaN is false: a NaN component
        // would never exceed the tolerance and would pass as near.
        if (!std::isfinite(actual[i]) || std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << glm::to_string(actual) << " is not " << glm::to_string(expected);
    }
    return ::testing::AssertionSuccess();
}

// Quaternions q and -q are the same rotation.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is 1 or -1 exactly when the rotations agree, so its
    // absolute value covers both signs.
    if (std::abs(std::abs(glm::dot(a, b)) - 1.0f) < kTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(a) << " is not " << glm::to_string(b);
}

// Euler angles compare modulo 360.
::testing::AssertionResult SameAngles(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) {
        const float d = std::fmod(std::abs(actual[i] - expected[i]), 360.0f);
        // The distance is measured the short way round: 359.995 against 0 differs by 0.005, not by
        // nearly a full turn. The tolerance is in degrees and wider than kTolerance.
        if (std::min(d, 360.0f - d) > 1e-2f)
            return ::testing::AssertionFailure()
                   << glm::to_string(actual) << " is not " << glm::to_string(expected);
    }
    return ::testing::AssertionSuccess();
}

class TransformTest : public testing_support::HeadlessWorld {
protected:
    // Sets local values on a new root object, where they are the world values too. The reference
    // belongs to the scene object and is valid as long as that object lives.
    Transform& Make(const std::string& name, glm::vec3 position = glm::vec3(0),
                    glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1)) {
        Transform& t = SceneObject::Create(name)->transform();
        t.SetLocalPosition(position);
        t.SetLocalEulerAngles(euler);
        t.SetLocalScale(scale);
        return t;
    }
};

struct EulerCase {
    glm::vec3 input;
    glm::vec3 expected;  // what localEulerAngles reads back, in [0, 360)
    friend void PrintTo(const EulerCase& c, std::ostream* os) { *os << glm::to_string(c.input); }
};

class EulerRoundTrip : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

// Checks the angles, their range and the rotation they stand for. The last check matters because
// different triples can describe one rotation, so the angles read back need not be those that were
// set.
TEST_P(EulerRoundTrip, ReadsBackTheSameRotation) {
    Transform& t = Make("T");
    t.SetLocalEulerAngles(GetParam().input);
    const glm::vec3 read = t.localEulerAngles();
    EXPECT_TRUE(SameAngles(read, GetParam().expected));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(read[i], 0.0f);
        EXPECT_LT(read[i], 360.0f);
    }
    EXPECT_TRUE(SameRotation(Transform::FromEuler(read), Transform::FromEuler(GetParam().input)));
}

// Pitch beyond 90 degrees is written another way: 120 about x reads as 60 with y and z turned by
// 180. Negative angles wrap, so -10 reads 350. At a pitch of 90, y and z turn about the same line
// and only their difference counts: 30 - 40 = -10, which reads as 350 with z at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{-10, -20, -30}, {350, 340, 330}}, EulerCase{{0, 360, 720}, {0, 0, 0}},
                      EulerCase{{45, 90, 0}, {45, 90, 0}}, EulerCase{{120, 0, 0}, {60, 180, 180}},
                      EulerCase{{89.9f, 10, 20}, {89.9f, 10, 20}}, EulerCase{{90, 0, 0}, {90, 0, 0}},
                      EulerCase{{90, 30, 40}, {90, 350, 0}},  // gimbal lock: z folds into y
                      EulerCase{{270, 15, 0}, {270, 15, 0}}, EulerCase{{0, 0, 180}, {0, 0, 180}}),
    testing_support::PrintedCaseName());

// Turns about one axis at a time show the direction of each; the two combined ones show the order.
TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    Transform& t = Make("T");
    t.SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    t.SetEulerAngles({90, 0, 0});
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0})) << "positive x pitches down";
    t.SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(Near(t.right(), {0, 1, 0}));
    t.SetEulerAngles({90, 90, 0});
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
    // The pitch first takes up to +z, and the turn about y then takes it to +x. In the opposite
    // order up would end at +z.
    EXPECT_TRUE(Near(t.up(), {1, 0, 0}));
    t.SetEulerAngles({0, 90, 90});
    EXPECT_TRUE(Near(t.right(), {0, 1, 0}));
    // The roll first takes up to -x, and the turn about y then takes it to +z.
    EXPECT_TRUE(Near(t.up(), {0, 0, 1}));
}

TEST_F(TransformTest, WorldPoseComposesThroughTheHierarchy) {
    Transform& parent = Make("Parent", {1, 2, 3}, {0, 90, 0}, {2, 2, 2});
    Transform& child = Make("Child", {1, 0, 0}, {0, 90, 0}, {1, 3, 1});
    child.SetParent(&parent, false);
    // The local offset (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 0, -2) and
    // moved by the parent's (1, 2, 3), which gives (1, 2, 1).
    EXPECT_TRUE(Near(child.position(), {1, 2, 1}));
    EXPECT_TRUE(SameAngles(child.eulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 6, 2}));
    EXPECT_TRUE(Near(child.forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(parent.TransformPoint({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint({1, 2, 1}), {1, 0, 0}));
    // A direction is turned but not scaled: it keeps length 1 although the parent's scale is 2.
    EXPECT_TRUE(Near(parent.TransformDirection({1, 0, 0}), {0, 0, -1}));
    EXPECT_TRUE(Near(parent.InverseTransformDirection({0, 0, -1}), {1, 0, 0}));

    // The world setters work backwards through the parent and store local values, which the next
    // checks read.
    child.SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(child.position(), {0, 0, 0}));
    EXPECT_TRUE(Near(child.localPosition(), parent.InverseTransformPoint({0, 0, 0})));
    child.SetEulerAngles({0, 30, 0});
    // The parent already turns by 90, so the local angle is 30 - 90 = -60, read back as 300.
    EXPECT_TRUE(SameAngles(child.localEulerAngles(), {0, 300, 0}));
}

// One row: the poses of two separate roots and what the child's world pose must be once it has
// been attached with that pose kept.
struct ParentCase {
    const char* name;
    glm::vec3 parentPosition, parentEuler, parentScale;
    glm::vec3 childPosition, childEuler, childScale;
    glm::vec3 expectedPosition;  // world position after re-parenting with the world pose kept
    glm::vec3 expectedScale;     // world scale after it
    friend void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }
};

class Reparent : public TransformTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(Reparent, KeepingTheWorldPose) {
    const ParentCase& c = GetParam();
    Transform& parent = Make("Parent", c.parentPosition, c.parentEuler, c.parentScale);
    Transform& child = Make("Child", c.childPosition, c.childEuler, c.childScale);
    // Taken while the child is still a root, so it is the world rotation that has to survive both
    // changes of parent.
    const glm::quat rotation = child.rotation();
    child.SetParent(&parent, true);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_TRUE(Near(child.position(), c.expectedPosition));
    EXPECT_TRUE(SameRotation(child.rotation(), rotation));
    EXPECT_TRUE(Near(child.lossyScale(), c.expectedScale));

    // Detaching must not move the child either, so the same position is expected again. With the
    // zero scale that is the collapsed position, since the lost part cannot be won back.
    child.SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.position(), c.expectedPosition));
    EXPECT_TRUE(SameRotation(child.rotation(), rotation));
}

// Here the local values stay as they are, so the child jumps in the world to wherever the parent's
// pose takes its old local position.
TEST_P(Reparent, KeepingTheLocalPose) {
    const ParentCase& c = GetParam();
    Transform& parent = Make("Parent", c.parentPosition, c.parentEuler, c.parentScale);
    Transform& child = Make("Child", c.childPosition, c.childEuler, c.childScale);
    child.SetParent(&parent, false);
    EXPECT_TRUE(Near(child.localPosition(), c.childPosition));
    EXPECT_TRUE(Near(child.localScale(), c.childScale));
    EXPECT_TRUE(SameAngles(child.localEulerAngles(), c.childEuler));
    EXPECT_TRUE(Near(child.position(), parent.TransformPoint(c.childPosition)));
}

// Except in the zero row, the expected values repeat the child's own, as nothing may move. The
// local values have to make up for the parent: with parent scale (2, 1, 0.5), a child scale of (4,
// 1, 1) becomes (2, 1, 2) locally. Under the mirrored parent at x 1, world x 3 becomes (3 - 1) /
// -1 = -2.
INSTANTIATE_TEST_SUITE_P(
    Table, Reparent,
    ::testing::Values(ParentCase{"Identity",
                                 {0, 0, 0},
                                 {0, 0, 0},
                                 {1, 1, 1},
                                 {1, 2, 3},
                                 {10, 20, 30},
                                 {1, 1, 1},
                                 {1, 2, 3},
                                 {1, 1, 1}},
                      ParentCase{"MovedAndTurned",
                                 {5, 0, 0},
                                 {0, 90, 0},
                                 {1, 1, 1},
                                 {1, 2, 3},
                                 {0, 45, 0},
                                 {2, 2, 2},
                                 {1, 2, 3},
                                 {2, 2, 2}},
                      ParentCase{"UniformScale",
                                 {0, 1, 0},
                                 {30, 0, 0},
                                 {2, 2, 2},
                                 {4, 4, 4},
                                 {0, 0, 0},
                                 {1, 1, 1},
                                 {4, 4, 4},
                                 {1, 1, 1}},
                      ParentCase{"NonUniformScale",
                                 {0, 0, 0},
                                 {0, 0, 0},
                                 {2, 1, 0.5f},
                                 {2, 2, 2},
                                 {0, 0, 0},
                                 {4, 1, 1},
                                 {2, 2, 2},
                                 {4, 1, 1}},
                      ParentCase{"NegativeScale",
                                 {1, 0, 0},
                                 {0, 0, 0},
                                 {-1, 1, 1},
                                 {3, 1, 0},
                                 {0, 0, 0},
                                 {1, 1, 1},
                                 {3, 1, 0},
                                 {1, 1, 1}},
                      ParentCase{"NegativeChildScale",
                                 {0, 0, 0},
                                 {0, 0, 0},
                                 {2, 2, 2},
                                 {1, 1, 1},
                                 {0, 0, 0},
                                 {-1, 1, 1},
                                 {1, 1, 1},
                                 {-1, 1, 1}},
                      // A zero-scaled axis maps every local point onto the parent: that part of the position
                      // collapses, the others are kept, and nothing becomes NaN.
                      ParentCase{"ZeroScale",
                                 {1, 0, 0},
                                 {0, 0, 0},
                                 {0, 1, 1},
                                 {3, 4, 5},
                                 {0, 0, 0},
                                 {1, 1, 1},
                                 {1, 4, 5},
                                 {0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// All three axes are zero here, so every child position collapses onto the parent's (1, 2, 3), and
// local values that would need a division by zero come out as 0.
TEST_F(TransformTest, ZeroScaleNeverProducesNaN) {
    Transform& parent = Make("Parent", {1, 2, 3}, {0, 0, 0}, {0, 0, 0});
    Transform& child = Make("Child", {4, 4, 4});
    child.SetParent(&parent, true);
    EXPECT_TRUE(Near(child.position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child.localScale(), {0, 0, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint({7, 7, 7}), {0, 0, 0}));
    // Even an explicit world position cannot be reached under such a parent; the child stays at
    // the parent's position.
    child.SetPosition({9, 9, 9});
    EXPECT_TRUE(Near(child.position(), {1, 2, 3}));
    // A matrix with zero scale has no true inverse, so the check asks only for finite numbers, not
    // for particular ones.
    const glm::mat4 inverse = child.worldToLocalMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(inverse[i][j]));
}

// The target is an offset from the eye, not a world position; the test adds it to (1, 1, 1).
struct LookCase {
    const char* name;
    glm::vec3 target;
    glm::vec3 worldUp;
    glm::vec3 expectedForward;
    glm::vec3 expectedUp;
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class LookAt : public TransformTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookAt, PointsForwardAtTheTarget) {
    const LookCase& c = GetParam();
    // The parent is rolled by 40 degrees while the expected axes are in world space, so LookAt has
    // to take the parent's rotation out again. With an unturned parent a mistake there would not
    // show.
    Transform& parent = Make("Parent", {0, 0, 0}, {0, 0, 40}, {1, 1, 1});
    Transform& t = Make("Eye", {1, 1, 1});
    t.SetParent(&parent, true);
    t.LookAt(glm::vec3(1, 1, 1) + c.target, c.worldUp);
    EXPECT_TRUE(Near(t.forward(), c.expectedForward));
    EXPECT_TRUE(Near(t.up(), c.expectedUp));
    EXPECT_TRUE(Near(t.position(), {1, 1, 1}));
}

// In UpAndAhead the direction (0, 1, 1) has length √2, hence 0.7071. Where the view runs along the
// given up vector, that vector cannot fix the roll: StraightDown then expects up at +z and
// StraightUp at -z, as if the eye had pitched from looking ahead. AlongACustomUp falls back to +y.
INSTANTIATE_TEST_SUITE_P(
    Table, LookAt,
    ::testing::Values(LookCase{"Ahead", {0, 0, 5}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
                      LookCase{"Right", {3, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
                      LookCase{"Behind", {0, 0, -2}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}},
                      LookCase{"UpAndAhead",
                               {0, 1, 1},
                               {0, 1, 0},
                               {0, 0.70710678f, 0.70710678f},
                               {0, 0.70710678f, -0.70710678f}},
                      LookCase{"StraightDown", {0, -4, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
                      LookCase{"StraightUp", {0, 4, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1}},
                      LookCase{"AlongACustomUp", {0, 0, 3}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}},
                      LookCase{"CustomUp", {2, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The direction to the target has zero length here and cannot be normalised, so the old rotation
// has to stay.
TEST_F(TransformTest, LookingAtItsOwnPositionChangesNothing) {
    Transform& t = Make("Eye", {1, 1, 1}, {10, 20, 30});
    const glm::quat before = t.rotation();
    t.LookAt({1, 1, 1});
    EXPECT_TRUE(SameRotation(t.rotation(), before));
}

TEST_F(TransformTest, TranslateAndRotateInLocalOrWorldSpace) {
    Transform& t = Make("T", {0, 0, 0}, {0, 90, 0});
    // After a turn of 90 degrees about y the object's own forward is world +x, so this step moves
    // it along x. The next call passes true and moves it along world z instead.
    t.Translate({0, 0, 1});
    EXPECT_TRUE(Near(t.position(), {1, 0, 0}));
    t.Translate({0, 0, 1}, true);
    EXPECT_TRUE(Near(t.position(), {1, 0, 1}));
    t.Rotate({90, 0, 0});  // about its own right axis, which points to -z
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
    // Starts again from the plain turn, because the rotation before has already pitched the object
    // down.
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({90, 0, 0}, true);  // about the world x axis
    // Forward lies along the world x axis itself, so this turn leaves it alone and only takes up
    // from +y to +z.
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 0, 1}));
}

TEST_F(TransformTest, SiblingIndices) {
    Transform& parent = Make("Parent");
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    // The children are listed in the order they were attached, which gives the starting order ABC.
    for (Transform* t : {&a, &b, &c}) t->SetParent(&parent);
    auto order = [&parent] {
        std::string names;
        for (Transform* t : parent.children()) names += t->gameObject().name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    c.SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    c.SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    // The index is the place after the move: A leaves the front and ends up second, between B and
    // C.
    a.SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    // An index past the end means last, and a negative one below means first; neither is an error.
    // GetChild is strict instead and returns null outside the range.
    a.SetSiblingIndex(99);
    EXPECT_EQ(order(), "BCA");
    a.SetSiblingIndex(-5);
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(parent.GetChild(1), &b);
    EXPECT_EQ(parent.GetChild(3), nullptr);
    EXPECT_EQ(parent.GetChild(-1), nullptr);

    // A detached object goes to the end of the scene's roots, and sibling indices count among
    // those from then on.
    b.SetParent(nullptr);
    EXPECT_EQ(order(), "AC");
    EXPECT_EQ(b.GetSiblingIndex(), 1) << "roots keep their order in the scene: Parent, B";
    b.SetAsFirstSibling();
    EXPECT_EQ(b.GetSiblingIndex(), 0);
    EXPECT_EQ(parent.GetSiblingIndex(), 1);
}

// A path is followed one level per slash and each name is looked up among direct children only. So
// "A/B" is found from the root, while "B" alone is not.
TEST_F(TransformTest, FindByNameAndPath) {
    Transform& root = Make("Root");
    Transform& a = Make("A");
    Transform& b = Make("B");
    a.SetParent(&root);
    b.SetParent(&a);
    a.gameObject().SetActive(false);
    EXPECT_EQ(root.Find("A"), &a);
    EXPECT_EQ(root.Find("A/B"), &b) << "inactive children are found too";
    EXPECT_EQ(root.Find("B"), nullptr);
    EXPECT_EQ(root.Find("A/C"), nullptr);
    EXPECT_TRUE(b.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(b));
    EXPECT_EQ(b.root(), &root);
}

// Both a descendant and the object itself are refused as parents. Accepting either would close a
// loop, and a walk up the parents would never end. The link from B to A stays as it was.
TEST_F(TransformTest, AnObjectCannotBecomeTheChildOfItsDescendant) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    b.SetParent(&a);
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_TRUE(Logged("descendant"));
}

// A child's world pose depends on its parents, so moving the parent has to raise the child's
// version too. The effect goes downwards only: scaling the child leaves the parent's version
// unchanged.
TEST_F(TransformTest, ChangesBumpTheVersionOfTheWholeSubtree) {
    Transform& parent = Make("Parent");
    Transform& child = Make("Child");
    child.SetParent(&parent);
    const unsigned before = child.version();
    parent.SetLocalPosition({1, 0, 0});
    EXPECT_GT(child.version(), before);
    const unsigned parentVersion = parent.version();
    child.SetLocalScale({2, 2, 2});
    EXPECT_EQ(parent.version(), parentVersion);
}

}  // namespace
}  // namespace platform_tests
