#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/render/Camera.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Camera;
using platform::SceneObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        Camera::SetScreenSize(800, 600);
    }
    void TearDown() override {
        Camera::SetScreenSize(720, 1280);
        HeadlessWorld::TearDown();
    }

    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler, bool orthographic,
                       const std::string& name = "Camera") {
        auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->transform().SetPosition(position);
        camera->transform().SetEulerAngles(euler);
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

struct ProjectionCase {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 world;
    glm::vec3 screen;  // what the camera makes of the world point on an 800 x 600 screen
};

class CameraProjectionTest : public CameraTest, public testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraProjectionTest, ProjectsKnownPointsAndBackAgain) {
    const ProjectionCase& c = GetParam();
    Camera* camera = MakeCamera(c.position, c.euler, c.orthographic);
    if (c.orthographic) camera->SetOrthographicSize(c.name == std::string("PixelPerfect") ? 300.0f : 5.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
    ExpectNear(screen, c.screen, 1e-2f, c.name);
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f, std::string(c.name) + " round trip");
}

const float kTop = std::tan(glm::radians(30.0f)) * 10.0f;  // half the height seen 10 units away by 60 degrees

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjectionTest,
    testing::Values(
        ProjectionCase{"PerspectiveCentre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {400, 300, 10}},
        ProjectionCase{
            "PerspectiveTopRight", false, {0, 0, 0}, {0, 0, 0}, {kTop * 4 / 3, kTop, 10}, {800, 600, 10}},
        ProjectionCase{
            "PerspectiveMoved", false, {5, -2, -10}, {0, 0, 0}, {5, -2 + kTop / 2, 0}, {400, 450, 10}},
        // Turned a quarter to the right it looks along +x, and its right is -z.
        ProjectionCase{
            "PerspectiveTurned", false, {0, 0, 0}, {0, 90, 0}, {10, 0, -kTop}, {400 + 300, 300, 10}},
        ProjectionCase{
            "OrthographicCorner", true, {0, 0, -10}, {0, 0, 0}, {-5.0f * 4 / 3, -5, 3}, {0, 0, 13}},
        ProjectionCase{
            "OrthographicOffset", true, {1, 1, -10}, {0, 0, 0}, {1 + 2.5f, 1, 0}, {400 + 150, 300, 10}},
        // One pixel a unit with the world origin at the screen's bottom-left corner.
        ProjectionCase{"PixelPerfect", true, {400, 300, -10}, {0, 0, 0}, {-50, 25, 0}, {-50, 25, 10}}),
    [](const testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.name); });

TEST_F(CameraTest, RaysLeaveTheNearPlaneThroughTheScreenPoint) {
    Camera* perspective = MakeCamera({0, 1, 0}, {0, 0, 0}, false);
    const platform::Ray centre = perspective->ScreenPointToRay({400, 300, 0});
    ExpectNear(centre.origin, {0, 1, 0.3f}, 1e-4f, "origin on the near plane");
    ExpectNear(centre.direction, {0, 0, 1}, 1e-5f, "straight ahead");
    const platform::Ray corner = perspective->ScreenPointToRay({800, 600, 0});
    const glm::vec3 expected = glm::normalize(glm::vec3(kTop * 4 / 3, kTop, 10));
    ExpectNear(corner.direction, expected, 1e-4f, "towards the top-right corner");
    const float along = (10.0f - corner.origin.z) / corner.direction.z;
    ExpectNear(corner.GetPoint(along), {kTop * 4 / 3, 1 + kTop, 10}, 1e-3f, "reaches the corner point");

    Camera* orthographic = MakeCamera({0, 0, -10}, {0, 90, 0}, true);
    const platform::Ray parallel = orthographic->ScreenPointToRay({800, 300, 0});
    ExpectNear(parallel.direction, {1, 0, 0}, 1e-5f, "orthographic rays run along the forward axis");
    ExpectNear(parallel.origin, {0.3f, 0, -10 - 5.0f * 4 / 3}, 1e-4f, "offset to the camera's right (-z)");
}

TEST_F(CameraTest, ViewportPointsRunOverTheCamerasRectangle) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera->pixelWidth(), 400);
    EXPECT_FLOAT_EQ(camera->aspect(), 400.0f / 600.0f);
    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10}, 1e-5f, "centre");
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {600, 300, 10}, 1e-3f, "centre of the right half");
    ExpectNear(camera->ViewportToScreenPoint({1, 1, 4}), {800, 600, 4}, 1e-5f, "top-right");
    ExpectNear(camera->ScreenToViewportPoint({400, 150, 2}), {0, 0.25f, 2}, 1e-5f,
               "left edge of the rectangle");
    const glm::vec3 world = camera->ViewportToWorldPoint({1, 0.5f, 10});
    ExpectNear(world, {kTop * 400 / 600, 0, 10}, 1e-3f, "right edge 10 units away");
    ExpectNear(camera->WorldToViewportPoint(world), {1, 0.5f, 10}, 1e-4f, "viewport round trip");
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera({0, 0, 0}, {0, 0, 0}, true, "UICamera");
    Camera* world = MakeCamera({0, 0, 0}, {0, 0, 0}, false, "Main Camera");
    world->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), world);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    world->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{ui});
    world->SetEnabled(true);
    platform::DestroyImmediate(&world->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, ACameraIsReadFromATemplate) {
    auto t = platform::Template::Parse("test/camera.json", R"({
        "name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Platform.Camera", "fields": {
            "orthographic": true, "orthographicSize": 12.8, "nearClipPlane": 1, "farClipPlane": 500,
            "depth": -1, "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0], "cullingMask": 1,
            "rect": [0, 0, 1, 0.5]}}]
    })");
    ASSERT_TRUE(t);
    SceneObject* object = platform::Instantiate(*t);
    auto* camera = object->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 12.8f);
    EXPECT_EQ(camera->clearFlags(), platform::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor(), platform::Color::Black());
    EXPECT_TRUE(camera->Sees(0));
    EXPECT_FALSE(camera->Sees(5));
    EXPECT_EQ(camera->pixelHeight(), 300);

    EXPECT_FALSE(platform::Template::Parse("test/bad.json", R"({"name": "C", "components": [
        {"type": "Platform.Camera", "fields": {"clearFlags": "Sky"}}]})"));
}

}  // namespace
