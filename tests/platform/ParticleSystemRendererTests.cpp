#include <cmath>
#include <memory>
#include <optional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Color;
using platform::ParticleSystem;
using platform::ParticleSystemRenderer;

// A 100 x 100 picture drawn by SDL's software renderer; the camera looks along +z with 10 pixels a unit and
// the world's origin in the middle.
class ParticleSystemRendererTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        projection_.worldToScreen = [this](const glm::vec3& world) -> std::optional<glm::vec3> {
            return glm::vec3(50.0f + world.x * 10.0f, 50.0f - world.y * 10.0f, depthSign_ * world.z);
        };
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        HeadlessWorld::TearDown();
    }

    // Bursts of single particles at the given times, flying along +z at 1 unit a second.
    ParticleSystem& System(std::vector<platform::Burst> bursts) {
        platform::SceneObject* object = platform::SceneObject::Create("Sparks");
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        object->AddComponent<ParticleSystemRenderer>();
        system->useAutoRandomSeed = false;
        system->shape.enabled = false;
        system->main.startSpeed = 1.0f;
        system->main.startSize = 2.0f;
        system->main.startLifetime = 2.0f;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = std::move(bursts);
        object->SetActive(true);
        return *system;
    }

    void Draw(const ParticleSystem& system) {
        system.GetComponent<ParticleSystemRenderer>()->Draw(renderer_, projection_);
    }

    SDL_Color Pixel(int x, int y) {
        Uint32 pixel = 0;
        SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        SDL_Color c;
        SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    static void ExpectColour(SDL_Color actual, const Color& expected) {
        EXPECT_NEAR(actual.r, expected.r * 255.0f, 1.0f);
        EXPECT_NEAR(actual.g, expected.g * 255.0f, 1.0f);
        EXPECT_NEAR(actual.b, expected.b * 255.0f, 1.0f);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    platform::ParticleProjection projection_;
    float depthSign_ = 1.0f;
};

TEST_F(ParticleSystemRendererTest, AParticleIsASquareOfItsSizeAndColourWhereTheCameraSeesIt) {
    ParticleSystem& system = System({{0.0f, 1}});
    system.main.startColor = Color::Green();
    system.transform().SetPosition({2.0f, 1.0f, 0.0f});  // 20 pixels right, 10 up
    RunFrames(1, 0.25);
    Draw(system);
    ExpectColour(Pixel(70, 40), Color::Green());
    ExpectColour(Pixel(61, 31), Color::Green());  // the square spans 2 units: 60..80 by 30..50
    ExpectColour(Pixel(78, 48), Color::Green());
    ExpectColour(Pixel(58, 40), Color::Black());
    ExpectColour(Pixel(70, 52), Color::Black());
    ExpectColour(Pixel(50, 50), Color::Black());
}

TEST_F(ParticleSystemRendererTest, NearerParticlesAreDrawnOverFartherOnes) {
    for (const float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        depthSign_ = sign;
        SDL_RenderClear(renderer_);
        ParticleSystem& system = System({{0.0f, 1}, {0.5f, 1}});
        system.colorOverLifetime.enabled = true;
        system.colorOverLifetime.color.keys = {{0.0f, Color::Red()}, {1.0f, Color::Blue()}};
        RunFrames(4, 0.25);
        ASSERT_EQ(system.particleCount(), 2);
        Draw(system);
        // The first particle has flown twice as far along z as the second.
        const platform::Particle& nearer = system.particles()[sign > 0 ? 1 : 0];
        ExpectColour(Pixel(50, 50), system.GetCurrentColor(nearer));
        platform::DestroyImmediate(&system.gameObject());
    }
}

TEST_F(ParticleSystemRendererTest, ATextureIsModulatedByTheParticlesColour) {
    ParticleSystem& system = System({{0.0f, 1}});
    system.main.startColor = {1.0f, 1.0f, 0.0f, 1.0f};
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 255, 128, 255, 255));
    std::shared_ptr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, image), &SDL_DestroyTexture);
    SDL_FreeSurface(image);
    auto* renderer = system.GetComponent<ParticleSystemRenderer>();
    renderer->SetTexture(texture);
    RunFrames(1, 0.25);
    Draw(system);
    ExpectColour(Pixel(50, 50), {1.0f, 128.0f / 255.0f, 0.0f, 1.0f});
}

TEST_F(ParticleSystemRendererTest, NothingIsDrawnByADisabledRendererOrOutOfSight) {
    ParticleSystem& system = System({{0.0f, 1}});
    RunFrames(1, 0.25);
    auto* renderer = system.GetComponent<ParticleSystemRenderer>();
    renderer->SetEnabled(false);
    Draw(system);
    ExpectColour(Pixel(50, 50), Color::Black());
    renderer->SetEnabled(true);
    projection_.worldToScreen = [](const glm::vec3&) { return std::nullopt; };
    Draw(system);
    ExpectColour(Pixel(50, 50), Color::Black());
}

}  // namespace
