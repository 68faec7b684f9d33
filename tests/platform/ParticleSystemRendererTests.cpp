#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/RenderFixture.h"

namespace {

using platform::Color;
using platform::ParticleSystem;
using platform::ParticleSystemRenderer;

const glm::u8vec4 kBlack(0, 0, 0, 255);
const glm::u8vec4 kGreen(0, 255, 0, 255);
const glm::u8vec4 kRed(255, 0, 0, 255);

glm::u8vec4 Bytes(const Color& c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// A 64 x 64 picture through an orthographic camera at z = -10 looking along +z, 8 pixels a unit with the
// world's origin in the middle.
class ParticleSystemRendererTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = MakeCamera({0, 0, -10}, 4.0f);
    }

    // Bursts of single particles at the given times, flying along +z at the given speed.
    ParticleSystem& System(std::vector<platform::Burst> bursts, float speed = 0.0f) {
        platform::SceneObject* object = platform::SceneObject::Create("Sparks");
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        object->AddComponent<ParticleSystemRenderer>();
        system->useAutoRandomSeed = false;
        system->shape.enabled = false;
        system->main.startSpeed = speed;
        system->main.startSize = 2.0f;
        system->main.startLifetime = 2.0f;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = std::move(bursts);
        object->SetActive(true);
        return *system;
    }

    platform::Camera* camera = nullptr;
};

TEST_F(ParticleSystemRendererTest, AParticleIsASquareOfItsSizeAndColourWhereTheCameraSeesIt) {
    ParticleSystem& system = System({{0.0f, 1}});
    system.main.startColor = Color::Green();
    system.transform().SetPosition({2.0f, 1.0f, 0.0f});  // 16 pixels right, 8 up
    RunFrames(1, 0.25);
    Render();
    // The square spans 2 units: pixels 40..55 across and 33..48 up.
    EXPECT_EQ(Pixel(48, 40), kGreen);
    EXPECT_EQ(Pixel(41, 34), kGreen);
    EXPECT_EQ(Pixel(54, 47), kGreen);
    EXPECT_EQ(Pixel(38, 40), kBlack);
    EXPECT_EQ(Pixel(48, 50), kBlack);
    EXPECT_EQ(Pixel(32, 32), kBlack);
}

TEST_F(ParticleSystemRendererTest, NearerParticlesAreDrawnOverFartherOnes) {
    for (const bool fromBehind : {false, true}) {
        SCOPED_TRACE(fromBehind);
        camera->transform().SetPosition({0, 0, fromBehind ? 10.0f : -10.0f});
        camera->transform().SetEulerAngles({0, fromBehind ? 180.0f : 0.0f, 0});
        ParticleSystem& system = System({{0.0f, 1}, {0.5f, 1}}, 1.0f);
        system.colorOverLifetime.enabled = true;
        system.colorOverLifetime.color.keys = {{0.0f, Color::Red()}, {1.0f, Color::Blue()}};
        RunFrames(4, 0.25);
        ASSERT_EQ(system.particleCount(), 2);
        Render();
        // The first particle has flown twice as far along z as the second.
        const platform::Particle& nearer = system.particles()[fromBehind ? 0 : 1];
        EXPECT_EQ(Pixel(32, 32), Bytes(system.GetCurrentColor(nearer)));
        platform::DestroyImmediate(&system.gameObject());
    }
}

TEST_F(ParticleSystemRendererTest, TheMaterialsTextureAndColourAreModulatedByTheParticlesColour) {
    ParticleSystem& system = System({{0.0f, 1}});
    system.main.startColor = {1.0f, 1.0f, 0.0f, 1.0f};
    auto material = std::make_shared<platform::Material>("Particles/Standard Unlit");
    material->SetMainTexture(std::make_shared<rendertest::PixelTexture>(
        2, 2, std::vector<glm::u8vec4>(4, glm::u8vec4(255, 255, 255, 255))));
    material->SetColor({1.0f, 0.5f, 1.0f, 1.0f});
    system.GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(material);
    RunFrames(1, 0.25);
    Render();
    const glm::u8vec4 pixel = Pixel(32, 32);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_NEAR(pixel.g, 128, 1);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(ParticleSystemRendererTest, NothingIsDrawnByADisabledRendererOrOutOfSight) {
    ParticleSystem& system = System({{0.0f, 1}});
    system.main.startColor = Color::Green();
    RunFrames(1, 0.25);
    auto* renderer = system.GetComponent<ParticleSystemRenderer>();
    renderer->SetEnabled(false);
    Render();
    EXPECT_EQ(Pixel(32, 32), kBlack);
    renderer->SetEnabled(true);
    system.transform().SetPosition({0, 0, -20});  // behind the camera
    Render();
    EXPECT_EQ(Pixel(32, 32), kBlack);
    system.transform().SetPosition({0, 0, 0});
    Render();
    EXPECT_EQ(Pixel(32, 32), kGreen);
}

// A green particle square and a red sprite over the same pixels, the sprite nearer the camera: whichever
// sorts higher by layer (the table's order), then order, shows; with both equal the nearer one does.
TEST_F(ParticleSystemRendererTest, ParticlesAndSpritesSortByLayerThenOrderThenDistance) {
    // Layers of this test alone, so that the table's order is known whatever other tests added.
    platform::SortingLayer::Add("SparksLow");
    platform::SortingLayer::Add("SparksHigh");
    struct Case {
        std::string particleLayer;
        int particleOrder;
        std::string spriteLayer;
        int spriteOrder;
        glm::u8vec4 seen;
    };
    const Case cases[] = {
        {"SparksHigh", 0, "SparksLow", 50, kGreen},  // a later layer wins over any order
        {"SparksLow", 0, "SparksHigh", -50, kRed},
        {"Default", 3, "Default", 2, kGreen},  // one layer: the higher order wins
        {"Default", 2, "Default", 3, kRed},
        {"Default", 2, "Default", 2, kRed},  // equal: the nearer sprite covers the particles
    };
    ParticleSystem& system = System({{0.0f, 1}});
    system.main.startColor = Color::Green();
    system.main.startSize = 4.0f;
    RunFrames(1, 0.25);
    auto* particles = system.GetComponent<ParticleSystemRenderer>();
    auto texture = std::make_shared<rendertest::PixelTexture>(1, 1, std::vector<glm::u8vec4>{kRed});
    auto* object = platform::SceneObject::Create("Sprite");
    object->transform().SetPosition({0, 0, -2});
    auto* sprite = object->AddComponent<platform::SpriteRenderer>();
    sprite->SetSprite(std::make_shared<rendertest::TestSprite>(texture, platform::Rect{0, 0, 1, 1},
                                                               glm::vec2(0.5f), 0.25f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.particleLayer + " " + std::to_string(c.particleOrder) + " / " + c.spriteLayer + " " +
                     std::to_string(c.spriteOrder));
        particles->SetSortingLayerName(c.particleLayer);
        particles->SetSortingOrder(c.particleOrder);
        sprite->SetSortingLayerName(c.spriteLayer);
        sprite->SetSortingOrder(c.spriteOrder);
        Render();
        EXPECT_EQ(Pixel(32, 32), c.seen);
    }
}

}  // namespace
