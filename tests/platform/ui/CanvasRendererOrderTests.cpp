#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/effects/ParticleSystem.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/SoftwareFrame.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;
using uitest::UiFixture;

const glm::u8vec4 kRed(255, 0, 0, 255);
const glm::u8vec4 kGreen(0, 255, 0, 255);
const glm::u8vec4 kBlue(0, 0, 255, 255);
const glm::u8vec4 kWhite(255, 255, 255, 255);

// A 100 x 100 software frame; a camera-mode canvas whose orthographic camera shows one world unit a pixel,
// the canvas plane through the origin. A red root canvas of order 0 on the "Window" layer holds a white
// panel over the left half (a nested canvas of order 1) and a blue one over the right half (order 3); a green
// particle square 40 pixels wide sits in the middle under the root.
class CanvasRendererOrderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SortingLayer::Add("Window");
        UIScreen::SetSize({kSize, kSize});
        SceneObject* eye = SceneObject::Create("UICamera");
        eye->transform().SetPosition({0, 0, -100});
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kSize / 2.0f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Black());
        root = MakeCanvas("UICanvas", 0);
        root->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        root->SetWorldCamera(camera);
        root->SetSortingLayerName("Window");
        Fill(*root->rectTransform(), Color::Red());
        MakeWindow("Panel", 1, {0, 0}, {0.5f, 1}, Color::White());
        MakeWindow("Above", 3, {0.5f, 0}, {1, 1}, Color::Blue());
        particles = MakeParticles();
        particles->SetSortingLayerName("Window");
    }

    void TearDown() override {
        Camera::SetScreenSize(720, 1280);
        UiFixture::TearDown();
    }

    void Fill(RectTransform& parent, const Color& colour) {
        RectTransform* rect = MakeRect("Fill", &parent, {0, 0}, {1, 1}, {0, 0});
        rect->gameObject().AddComponent<Image>()->SetColor(colour);
    }

    // A nested canvas sorting on its own over the given part of the root.
    Canvas* MakeWindow(const std::string& name, int order, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       const Color& colour) {
        RectTransform* rect = MakeRect(name, root->rectTransform(), anchorMin, anchorMax, {0, 0});
        auto* canvas = rect->gameObject().AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        canvas->SetSortingLayerName("Window");
        Fill(*rect, colour);
        return canvas;
    }

    ParticleSystemRenderer* MakeParticles() {
        RectTransform* rect = MakeRect("Effect", root->rectTransform());
        SceneObject& object = rect->gameObject();
        object.SetActive(false);
        auto* system = object.AddComponent<ParticleSystem>();
        auto* renderer = object.AddComponent<ParticleSystemRenderer>();
        system->useAutoRandomSeed = false;
        system->shape.enabled = false;
        system->main.startSpeed = 0.0f;
        system->main.startSize = 40.0f;
        system->main.startColor = Color::Green();
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {Burst{0.0f, 1}};
        object.SetActive(true);
        RunFrames(1);
        return renderer;
    }

    // From the top-left corner.
    glm::u8vec4 Shoot(int x, int y, SoftwareFrame::Drawing drawing = SoftwareFrame::Drawing::Direct) {
        frame_ = std::make_unique<SoftwareFrame>(kSize, kSize, drawing);
        EXPECT_TRUE(frame_->valid()) << frame_->error();
        frame_->Clear({64, 64, 64, 255});
        frame_->Render();
        return frame_->Pixel(x, y);
    }
    glm::u8vec4 At(int x, int y) const { return frame_->Pixel(x, y); }

    static constexpr int kSize = 100;
    Camera* camera = nullptr;
    Canvas* root = nullptr;
    ParticleSystemRenderer* particles = nullptr;

private:
    std::unique_ptr<SoftwareFrame> frame_;
};

TEST_F(CanvasRendererOrderTest, ParticlesDrawAmongTheCanvasesOfTheirCameraBySortingOrder) {
    struct Case {
        int order;
        glm::u8vec4 overPanel;  // at (40, 50): the particles over the white panel of order 1
        glm::u8vec4 overAbove;  // at (60, 50): the particles over the blue panel of order 3
    };
    const Case cases[] = {
        {0, kWhite, kBlue},  // the root's own order: under the root's children, as the world goes first
        {1, kWhite, kBlue},  // a canvas's own order: still under it
        {2, kGreen, kBlue},  // one above a canvas: above it, below the higher one
        {3, kGreen, kBlue}, {4, kGreen, kGreen},
    };
    // Straight into the pixels and through SDL, as into a window.
    for (const auto drawing : {SoftwareFrame::Drawing::Direct, SoftwareFrame::Drawing::ThroughSdl}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.order) +
                         (drawing == SoftwareFrame::Drawing::Direct ? " direct" : " SDL"));
            particles->SetSortingOrder(c.order);
            EXPECT_EQ(Shoot(40, 50, drawing), c.overPanel);
            EXPECT_EQ(At(60, 50), c.overAbove);
            EXPECT_EQ(At(10, 50), kWhite) << "beside the particles";
            EXPECT_EQ(At(90, 50), kBlue);
        }
    }
}

TEST_F(CanvasRendererOrderTest, TheSortingLayerComesBeforeTheOrder) {
    SortingLayer::Add("Over");
    particles->SetSortingLayerName("Over");
    particles->SetSortingOrder(-100);
    EXPECT_EQ(Shoot(40, 50), kGreen);
    EXPECT_EQ(At(60, 50), kGreen);
    particles->SetSortingLayerName("Default");
    particles->SetSortingOrder(100);
    EXPECT_EQ(Shoot(40, 50), kWhite) << "\"Default\" is below \"Window\"";
    EXPECT_EQ(At(60, 50), kBlue);
}

TEST_F(CanvasRendererOrderTest, RenderersOfOtherCamerasAndOverlaysKeepTheWorldBeneathTheUI) {
    particles->SetSortingOrder(100);
    Canvas* overlay = MakeCanvas("Overlay", -5);
    RectTransform* corner =
        MakeRect("Corner", overlay->rectTransform(), {0, 0}, {0, 0}, {50, 50}, {0, 0}, {0, 0});
    corner->gameObject().AddComponent<Image>()->SetColor(Color::Red());
    EXPECT_EQ(Shoot(40, 60), kRed) << "an overlay is above every camera canvas and its renderers";
    EXPECT_EQ(At(40, 40), kGreen);
    // Seen by another camera only, the particles are part of the world, under every canvas.
    particles->gameObject().SetLayer(8);
    camera->SetCullingMask(~(1 << 8));
    SceneObject* eye = SceneObject::Create("WorldCamera");
    eye->transform().SetPosition({0, 0, -100});
    auto* world = eye->AddComponent<Camera>();
    world->SetOrthographic(true);
    world->SetOrthographicSize(kSize / 2.0f);
    world->SetClearFlags(CameraClearFlags::Nothing);
    world->SetCullingMask(1 << 8);
    world->SetDepth(1);
    EXPECT_EQ(Shoot(40, 40), kWhite);
    // With the canvases clear there, the world camera's particles show.
    root->transform().Find("Fill")->gameObject().SetActive(false);
    root->transform().Find("Panel")->gameObject().SetActive(false);
    EXPECT_EQ(Shoot(40, 40), kGreen);
    EXPECT_EQ(At(10, 40), glm::u8vec4(0, 0, 0, 255)) << "the UI camera's clear";
}

}  // namespace
