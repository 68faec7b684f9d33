/*
 * Checks that a ScreenSpaceCamera canvas is placed, scaled and hit through the camera it is given.
 * The first tests use a small orthographic camera whose two mappings, world to screen and screen
 * to ray, are written out here; the last repeats the placement and hit checks with the engine's
 * Camera. Placement happens in ForceUpdateCanvases, so the tests call it after changing a
 * transform and before reading positions or corners.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/PointerFixture.h"

namespace {

using namespace platform;
using uitest::PointerFixture;

// An orthographic camera over the whole screen.
class OrthoCamera : public Behaviour, public CanvasCamera {
public:
    // Half the height of the view in world units: 320 spreads 640 units over a screen 1280 high,
    // two pixels a unit.
    float size = 320.0f;

    Transform& cameraTransform() const override { return transform(); }
    bool orthographic() const override { return true; }
    float orthographicSize() const override { return size; }
    float fieldOfView() const override { return 60.0f; }
    Rect pixelRect() const override {
        const glm::ivec2 screen = UIScreen::size();
        return {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    }
    // Brings the point into the camera's own axes, then measures from the middle of the screen. On
    // a 720 x 1280 screen a point 10 units to the camera's right lands at x 360 + 10 * 2 = 380; z
    // is the distance ahead of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override {
        const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
        const Rect r = pixelRect();
        const float pixelsPerUnit = r.height * 0.5f / size;
        return {r.width * 0.5f + local.x * pixelsPerUnit, r.height * 0.5f + local.y * pixelsPerUnit, local.z};
    }
    // The inverse of WorldToScreenPoint. The view is orthographic, so the rays are parallel and
    // only their origin shifts with the pixel: the upper-right corner (720, 1280) starts 180 units
    // right of the camera and 320 above it.
    void ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const override {
        const Rect r = pixelRect();
        const float unitsPerPixel = size / (r.height * 0.5f);
        const glm::vec3 offset((screen.x - r.width * 0.5f) * unitsPerPixel,
                               (screen.y - r.height * 0.5f) * unitsPerPixel, 0);
        origin = transform().position() + transform().rotation() * offset;
        direction = transform().forward();
    }
};

class CameraCanvasTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        SceneObject* eye = SceneObject::Create("UICamera");
        // Away from the origin on x and z, so a canvas that ignored its camera would fail the
        // position check.
        eye->transform().SetPosition({1000, 0, -50});
        camera = eye->AddComponent<OrthoCamera>();
        canvas = MakeInteractiveCanvas("GFUICanvas");
        canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Half the 720 x 1280 screen each way, which gives the scale factor of 2 that the tests
        // count on.
        scaler->SetReferenceResolution({360, 640});
        Canvas::ForceUpdateCanvases();
    }
    OrthoCamera* camera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(CameraCanvasTest, StandsBeforeItsCameraFillingItsView) {
    EXPECT_FALSE(canvas->drawsAsOverlay());
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    const RectTransform& rect = *canvas->rectTransform();
    EXPECT_EQ(rect.rect().width, 360.0f);
    // 100 units ahead of the camera: -50 + 100 = 50.
    EXPECT_EQ(rect.position(), glm::vec3(1000, 0, 50));
    // Its corners are the screen's corners.
    const auto corners = RectTransformUtility::ScreenCorners(rect, camera);
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 720, 1e-3);
    EXPECT_NEAR(corners[2].y, 1280, 1e-3);
    // Moving only the camera must carry the canvas along at the next update, still 100 units
    // ahead.
    camera->transform().SetPosition({0, 0, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect.position(), glm::vec3(0, 0, 100));
}

TEST_F(CameraCanvasTest, PointsAndHitsGoThroughTheCamera) {
    // 50 x 25 canvas units at (10, 20) from the lower-left corner: screen pixels (20, 40) to (120, 90).
    Image* box = MakeImage("Box", canvas->rectTransform(), 10, 20, 50, 25);
    Canvas::ForceUpdateCanvases();
    glm::vec2 local;
    // Pixel (30, 50) is canvas point (15, 25) at scale 2, which is (5, 5) from the box's
    // lower-left corner.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box->rectTransform(), {30, 50},
                                                                         camera, local));
    EXPECT_NEAR(local.x, 5, 1e-3);
    EXPECT_NEAR(local.y, 5, 1e-3);
    EXPECT_EQ(HitAt({30, 50}), "Box");
    EXPECT_EQ(HitAt({119, 89}), "Box");
    EXPECT_EQ(HitAt({121, 50}), "");
}

// The canvas follows its camera, and here the camera is a child of the canvas. If placing the
// canvas dragged the camera along, each update would push both another 100 units forward, so three
// updates would show the drift.
TEST_F(CameraCanvasTest, ACameraInsideTheCanvasStaysWhereItIs) {
    camera->transform().SetParent(&canvas->transform(), true);
    const glm::vec3 before = camera->transform().position();
    for (int i = 0; i < 3; ++i) Canvas::ForceUpdateCanvases();
    EXPECT_EQ(camera->transform().position(), before);
    EXPECT_EQ(canvas->transform().position(), before + glm::vec3(0, 0, 100));
}

// Both images cover (20, 20). The overlay wins although its sorting order is -10, so the order
// does not decide between the two render modes.
TEST_F(CameraCanvasTest, OverlaysAreHitBeforeCameraCanvases) {
    MakeImage("Far", canvas->rectTransform(), 0, 0, 100, 100);
    Canvas* overlay = MakeInteractiveCanvas("Overlay", -10);
    MakeImage("Near", overlay->rectTransform(), 0, 0, 100, 100);
    EXPECT_EQ(HitAt({20, 20}), "Near");
}

// The engine's own camera, as the boot scene's "UICamera" is, serves a camera-mode canvas the same way.
class EngineCameraCanvas : public PointerFixture {};

TEST_F(EngineCameraCanvas, PlacesAndHitsTheCanvasThroughTheCamera) {
    SceneObject* eye = SceneObject::Create("UICamera");
    eye->transform().SetPosition({0, 0, -100});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Half of 1280, so one world unit is one pixel. With no scaler here, Box covers pixels 100 to
    // 150 across, and x 160 misses it.
    camera->SetOrthographicSize(640);
    Canvas* canvas = MakeInteractiveCanvas("GFUICanvas");
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    EXPECT_FALSE(Logged("is no camera a canvas can use"));
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(canvas->drawsAsOverlay());
    const auto corners = RectTransformUtility::ScreenCorners(*canvas->rectTransform(), camera);
    EXPECT_NEAR(corners[0].x, 0, 1e-2);
    EXPECT_NEAR(corners[0].y, 0, 1e-2);
    EXPECT_NEAR(corners[2].x, 720, 1e-2);
    EXPECT_NEAR(corners[2].y, 1280, 1e-2);
    MakeImage("Box", canvas->rectTransform(), 100, 200, 50, 50);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(HitAt({120, 220}), "Box");
    EXPECT_EQ(HitAt({160, 220}), "");
}

}  // namespace
