/*
 * Checks the static helpers for geometry, node trees, tweens, screen coordinates and the photo
 * texture in a headless world, with expected values worked out by hand. Tests build small trees
 * with Node or bare scene objects, call one helper and compare the result, mostly through Near.
 * The bound photo object, the active render texture and the control's battle camera are shared
 * state that outlives a test, so the TearDown methods clear them before the world is taken down.
 * ScenePointTest extends the same fixture with the battle camera.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameControl.h"
#include "game/GameHelper.h"
#include "platform/SceneObject.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::GameHelper;
using platform::SceneObject;

// Compares the straight-line distance between the points, not each component, and a distance equal
// to the tolerance still passes.
bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    return glm::length(a - b) <= tolerance;
}

class GameHelperTest : public testing_support::HeadlessWorld {
protected:
    // Both references may point at objects of this test's world, so they are released while that
    // world still exists.
    void TearDown() override {
        GameHelper::uiCameraTex.Reset();
        platform::RenderTexture::SetActive(nullptr);
        HeadlessWorld::TearDown();
    }
    static platform::Transform& Node(const char* name, platform::Transform* parent, const glm::vec3& position,
                                     const glm::vec3& scale) {
        // Position and scale are set after the parent, so the numbers passed in are the final
        // local values, whatever SetParent does to them.
        auto& node = SceneObject::Create(name)->transform();
        node.SetParent(parent);
        node.SetLocalPosition(position);
        node.SetLocalScale(scale);
        return node;
    }
};

TEST_F(GameHelperTest, PointsInPolygonsFollowTheEvenOddRuleWithHalfOpenEdges) {
    const std::vector<glm::vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A U shape: the notch between x 3 and 7 reaches down to y 4.
    const std::vector<glm::vec2> notched = {{0, 0}, {10, 0}, {10, 10}, {7, 10},
                                            {7, 4}, {3, 4},  {3, 10},  {0, 10}};
    struct Case {
        const std::vector<glm::vec2>* polygon;
        glm::vec2 p;
        bool inside;
    };
    // The notch cases show the parity: going right from (5, 6) crosses the sides at x 7 and 10, an
    // even count, so it is outside; from (1.5, 8) it crosses x 3, 7 and 10, an odd count, so it is
    // inside.
    const std::vector<Case> cases = {
        {&square, {5, 5}, true},     {&square, {15, 5}, false}, {&square, {-1, 5}, false},
        {&square, {5, 0}, true},    // the bottom edge's height belongs to the sides' lower ends
        {&square, {5, 10}, false},  // the top edge's height is no side's
        {&square, {0, 5}, true},     {&square, {10, 5}, false},  // left side in, right side out
        {&notched, {5, 2}, true},    {&notched, {5, 6}, false}, {&notched, {1.5f, 8}, true},
        {&notched, {8.5f, 8}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameHelper::IsPointInPolygon(c.p, *c.polygon), c.inside) << c.p.x << ", " << c.p.y;
    // A polygon without points has no edges to cross and contains nothing.
    EXPECT_FALSE(GameHelper::IsPointInPolygon({0, 0}, {}));
}

TEST_F(GameHelperTest, TheCurvedPathRunsFromStartToEndThroughItsInnerPoints) {
    const glm::vec3 start(0, 0, 0);
    const glm::vec3 end(10, 0, 5);
    // The last argument is the number of inner points; zero or less leaves just the two ends.
    EXPECT_EQ(GameHelper::CalcBezierPath(start, end, 1.0f, 0), (std::vector<glm::vec3>{start, end}));
    EXPECT_EQ(GameHelper::CalcBezierPath(start, end, 1.0f, -3), (std::vector<glm::vec3>{start, end}));

    // Straight on, the control point is the end's place in the x-y plane (distance 5 * sqrt 5).
    const float d = glm::length(end - start);
    const auto straight = GameHelper::CalcBezierPath(start, end, 0.0f, 1);
    ASSERT_EQ(straight.size(), 3u);
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, and the start drops out because it is the
    // origin. With d about 11.18 the point is (5.59 + 2.5, 0, 1.25) = (8.09, 0, 1.25).
    EXPECT_TRUE(Near(straight[1], 0.5f * glm::vec3(d, 0, 0) + 0.25f * end)) << straight[1].x;

    // A quarter turn puts the control point d above the start.
    const auto bent = GameHelper::CalcBezierPath(start, end, std::numbers::pi_v<float> / 2.0f, 3);
    ASSERT_EQ(bent.size(), 5u);
    EXPECT_EQ(bent.front(), start);
    EXPECT_EQ(bent.back(), end);
    const glm::vec3 control(0, d, 0);
    for (int j = 1; j <= 3; ++j) {
        // Three inner points split the curve into four equal steps of t: 0.25, 0.5 and 0.75. For j
        // = 2 the expected point is about (2.5, 5.59, 1.25).
        const float t = static_cast<float>(j) / 4.0f;
        const glm::vec3 expected = (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end;
        EXPECT_TRUE(Near(bent[static_cast<std::size_t>(j)], expected)) << j;
    }
    // At t = 0 and t = 1 a single weight is 1 and the others are 0, so the ends can be compared
    // exactly.
    EXPECT_EQ(GameHelper::CalculateCubicBezierPoint(0.0f, start, control, end), start);
    EXPECT_EQ(GameHelper::CalculateCubicBezierPoint(1.0f, start, control, end), end);
}

TEST_F(GameHelperTest, NodeScalesAndRelativePositionsWalkThePathOfParents) {
    auto& root = Node("Root", nullptr, {10, 0, 0}, {3, 3, 3});
    auto& middle = Node("Middle", &root, {1, 0, 0}, {2, 2, 2});
    auto& leaf = Node("Leaf", &middle, {0, 0, 0}, {4, 1, 0.5f});

    // The result is the inverse of the scales multiplied up to the root: x is 1 / (4 * 2 * 3) =
    // 1/24, y is 1 / (1 * 2 * 3) = 1/6 and z is 1 / (0.5 * 2 * 3) = 1/3. Null counts as scale 1.
    EXPECT_TRUE(Near(GameHelper::GetNodeTotalScale(&leaf), {1.0f / 24, 1.0f / 6, 1.0f / 3}));
    EXPECT_TRUE(Near(GameHelper::GetNodeTotalScale(&root), glm::vec3(1.0f / 3)));
    EXPECT_EQ(GameHelper::GetNodeTotalScale(nullptr), glm::vec3(1.0f));

    const glm::vec3 pos(1, 1, 1);
    // The walk starts at the leaf's parent, so the leaf's own scale is not applied. Middle gives 1
    // * 2 + 1 = 3 in x and 2 in y and z; going on through Root gives 3 * 3 + 10 = 19 and 2 * 3 =
    // 6.
    EXPECT_TRUE(Near(GameHelper::GetRelativePosToTransform(pos, &leaf, &middle, 1.0f), {3, 2, 2}));
    EXPECT_TRUE(Near(GameHelper::GetRelativePosToTransform(pos, &leaf, &root, 1.0f), {19, 6, 6}));
    // The last argument weighs the node's position but not its scale: 1 * 2 + 0.5 * 1 = 2.5.
    EXPECT_TRUE(Near(GameHelper::GetRelativePosToTransform(pos, &leaf, &middle, 0.5f), {2.5f, 2, 2}));
    // A chain without the relative node ends at the root.
    EXPECT_TRUE(Near(GameHelper::GetRelativePosToTransform(pos, &leaf, nullptr, 1.0f), {19, 6, 6}));
    // Root has no parent to walk through, so the point comes back unchanged.
    EXPECT_EQ(GameHelper::GetRelativePosToTransform(pos, &root, &middle, 1.0f), pos);
}

TEST_F(GameHelperTest, NodeVisibilityReachesSelfAndEveryDescendantAsAsked) {
    auto& top = Node("Top", nullptr, {}, glm::vec3(1));
    auto& child = Node("Child", &top, {}, glm::vec3(1));
    auto& grandchild = Node("Grandchild", &child, {}, glm::vec3(1));
    // The flags after the node are the new state, whether it applies to the node itself and
    // whether it applies to its descendants. activeSelf reads each object's own flag, so the
    // grandchild must have been switched off itself and not merely be hidden by its parent.
    GameHelper::SetNodeVisible(top, false, false, true);
    EXPECT_TRUE(top.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeSelf());
    EXPECT_FALSE(grandchild.gameObject().activeSelf());
    GameHelper::SetNodeVisible(top, true, true, false);
    EXPECT_TRUE(top.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeSelf());
    GameHelper::SetNodeVisible(top, true, true, true);
    EXPECT_TRUE(grandchild.gameObject().activeSelf());
}

TEST_F(GameHelperTest, TheTurningNodeStopsItsOtherTweensAndTurnsForEver) {
    auto& node = Node("Spinner", nullptr, {}, glm::vec3(1));
    // This tween would shift the node for ten seconds if it stayed alive, so a position still at
    // zero shows that the helper ended it.
    platform::DOLocalMoveX(node, 100.0f, 10.0f);
    GameHelper::TransformRoration360(node, 1.0f);
    // One turn takes a second, so 2.25 seconds is two full turns and a quarter; the rotation has
    // to repeat to get there.
    RunSeconds(2.25);
    EXPECT_EQ(node.localPosition(), glm::vec3(0.0f)) << "the move was stopped";
    // A quarter of the third turn, clockwise about z: x points down.
    EXPECT_TRUE(Near(node.localRotation() * glm::vec3(1, 0, 0), {0, -1, 0}, 0.05f));
}

TEST_F(GameHelperTest, ScreenPointsBecomeLocalPointsOfRectanglesAndFailuresGiveZero) {
    // Without a UI camera the rectangles are seen as an overlay: screen pixels are world units.
    auto* object = SceneObject::Create("Panel", nullptr, std::make_unique<platform::RectTransform>());
    auto* rect = dynamic_cast<platform::RectTransform*>(&object->transform());
    ASSERT_NE(rect, nullptr);
    rect->SetSizeDelta({200, 200});
    rect->SetPosition({100, 100, 0});
    // The rectangle's centre is at (100, 100), so (150, 120) becomes (50, 20); the z of 7 has no
    // effect.
    EXPECT_TRUE(Near(glm::vec3(GameHelper::ScreenPosToLocalPos(rect, {150, 120, 7}), 0), {50, 20, 0}));
    EXPECT_TRUE(Near(glm::vec3(GameHelper::WorldPosToLocalPos({150, 120, 0}, rect), 0), {50, 20, 0}));
    auto& plain = Node("Plain", nullptr, {}, glm::vec3(1));
    // A transform that is not a RectTransform gives zero just as null does, so a zero result does
    // not by itself prove a hit on the origin.
    EXPECT_EQ(GameHelper::ScreenPosToLocalPos(&plain, {150, 120, 0}), glm::vec2(0));
    EXPECT_EQ(GameHelper::ScreenPosToLocalPos(nullptr, {150, 120, 0}), glm::vec2(0));
}

TEST_F(GameHelperTest, ThePhotoTextureShowsWhatThePhotoCameraSees) {
    // Nothing is bound yet, so there is no photo to read.
    EXPECT_EQ(GameHelper::PhotoTextureOutput(), nullptr);

    auto* holder = SceneObject::Create("UICameraTex");
    holder->transform().SetPosition({0, 0, -5});
    auto* camera = holder->AddComponent<platform::Camera>();
    camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
    // The half-transparent background matters for the corner pixel below: the RGB24 photo keeps no
    // alpha, so it must read back as 255.
    camera->SetBackgroundColor(platform::Color{0, 0, 1, 0.5f});
    auto* box = SceneObject::Create("Box");
    box->AddComponent<platform::MeshFilter>()->SetSharedMesh(
        platform::Mesh::Primitive(platform::PrimitiveType::Cube));
    auto material = std::make_shared<platform::Material>("Unlit/Color");
    material->SetColor(platform::Color::Red());
    box->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);

    // Without an argument the helper finds the object named UICameraTex by itself and gives its
    // camera a target without a depth buffer; passing an object, as below, gives 16 bits of depth.
    GameHelper::BindingPhotoTexture();
    EXPECT_EQ(GameHelper::uiCameraTex.get(), holder);
    ASSERT_NE(camera->targetTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture()->width(), 864);
    EXPECT_EQ(camera->targetTexture()->height(), 1344);
    EXPECT_EQ(camera->targetTexture()->depth(), 0);

    const auto photo = GameHelper::PhotoTextureOutput();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 864);
    EXPECT_EQ(photo->height(), 1344);
    EXPECT_EQ(photo->format(), platform::TextureFormat::RGB24);
    // Half of 864 by 1344 is (432, 672), the middle of the picture, where the box stands in front
    // of the camera. The unlit material keeps its red exact.
    EXPECT_EQ(photo->GetPixel(432, 672), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(photo->GetPixel(2, 2), glm::u8vec4(0, 0, 255, 255)) << "the background, made opaque";

    auto* other = SceneObject::Create("Other");
    other->AddComponent<platform::Camera>();
    GameHelper::BindingPhotoTexture(other);
    EXPECT_EQ(other->GetComponent<platform::Camera>()->targetTexture()->depth(), 16);
    // Binding an object without a camera replaces the earlier binding, so no photo comes out
    // afterwards, although the first camera still exists.
    GameHelper::BindingPhotoTexture(SceneObject::Create("NoCamera"));
    EXPECT_EQ(GameHelper::PhotoTextureOutput(), nullptr);
}

TEST_F(GameHelperTest, TheFlagsAreKeptAndThisIsNeverTheTestPackage) {
    GameHelper::SetIsSupportPay(true);
    GameHelper::SetIsNoAds(true);
    EXPECT_TRUE(GameHelper::IsSupportPay());
    EXPECT_TRUE(GameHelper::IsNoAds());
    // The flags are static, so they are switched back, which also checks the other direction.
    GameHelper::SetIsSupportPay(false);
    GameHelper::SetIsNoAds(false);
    EXPECT_FALSE(GameHelper::IsSupportPay());
    EXPECT_FALSE(GameHelper::IsTestPackage());
    EXPECT_FALSE(GameHelper::IsVideoReady()) << "no ads manager before the SDK starts";
    GameHelper::StopAudioGroup(nullptr);
}

}  // namespace

namespace {

// The battle camera of the game controller, restored after the test.
class ScenePointTest : public GameHelperTest {
protected:
    // The control outlives the test's objects, and the case without a battle camera needs this
    // reference to be empty at its start.
    void TearDown() override {
        game::GameControl::I()._MoveCamera.Reset();
        GameHelperTest::TearDown();
    }
};

TEST_F(ScenePointTest, ScenePointsBecomeLocalPointsOfTheBarsParentMovedByTen) {
    auto* panel = SceneObject::Create("Panel", nullptr, std::make_unique<platform::RectTransform>());
    auto* rect = dynamic_cast<platform::RectTransform*>(&panel->transform());
    ASSERT_NE(rect, nullptr);
    rect->SetSizeDelta({400, 400});
    rect->SetPosition({300, 600, 0});
    auto* bar = SceneObject::Create("Bar", nullptr, std::make_unique<platform::RectTransform>());
    bar->transform().SetParent(rect, false);
    // With the parent at (300, 600) this puts the bar at (100, 400) in the world, so results
    // relative to the parent and to the bar cannot be confused.
    bar->transform().SetLocalPosition({-200, -200, 0});

    // The failed conversion counts as zero, and the fixed shift of 10 on both axes is still added.
    EXPECT_EQ(GameHelper::ScenePosToLocalPos({0, 0, 0}, &bar->transform()), glm::vec2(10.0f))
        << "no battle camera";

    auto* eye = SceneObject::Create("MoveCamera");
    eye->transform().SetPosition({0, 0, -10});
    game::GameControl::I()._MoveCamera = eye->AddComponent<platform::Camera>();
    const glm::vec3 centre = game::GameControl::I()._MoveCamera->WorldToScreenPoint({0, 0, 0});
    const glm::vec2 local = GameHelper::ScenePosToLocalPos({0, 0, 0}, &bar->transform());
    // The screen point is taken relative to the parent at (300, 600), then 10 is added to each
    // axis.
    EXPECT_NEAR(local.x, centre.x - 300 + 10, 1e-3f);
    EXPECT_NEAR(local.y, centre.y - 600 + 10, 1e-3f);
    // The parent's own point, not the bar's, and nothing added for a world point seen by the UI camera.
    EXPECT_TRUE(Near(glm::vec3(GameHelper::WorldPosToLocalPos({centre.x, centre.y, 0}, &bar->transform()), 0),
                     {centre.x - 100, centre.y - 400, 0}));
    EXPECT_EQ(GameHelper::ScenePosToLocalPos({0, 0, 0}, nullptr), glm::vec2(10.0f));
}

}  // namespace
