/*
 * Draws small scenes into a 64 by 64 image and compares single pixels with the expected colours. A
 * test builds cameras and shapes with the fixture's helpers, calls Render and reads pixels, whose
 * y counts upwards from the bottom; many then change the scene and render again. The tests cover
 * depth order, light, blending, textures, sprites, lines, trails, particles and the way several
 * cameras share the image. One steps headless frames without drawing, to check the visibility
 * callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/effects/ParticleSystem.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "tests/platform/RenderFixture.h"

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using rendertest::PixelTexture;
using rendertest::TestSprite;

const glm::u8vec4 kRed(255, 0, 0, 255);
const glm::u8vec4 kGreen(0, 255, 0, 255);
const glm::u8vec4 kBlue(0, 0, 255, 255);
const glm::u8vec4 kWhite(255, 255, 255, 255);
const glm::u8vec4 kBlack(0, 0, 0, 255);

class WorldRendererTest : public rendertest::RenderTest {};

TEST_F(WorldRendererTest, TheNearerOfTwoOverlappingBoxesCoversTheFartherWhicheverCameFirst) {
    for (const bool nearFirst : {true, false}) {
        // Empties the world for each order, so that the second round does not also draw the boxes
        // of the first.
        platform::World::Reset();
        MakeCamera({0, 0, -5});
        auto makeNear = [&] { MakeShape(PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, Color::Red()); };
        // Its front is 6 units from the camera, where a unit is about 9 pixels, so it covers x
        // from about 30 to 49. The near box ends near 38, which leaves pixel 44 to the far one.
        auto makeFar = [&] { MakeShape(PrimitiveType::Cube, {0.8f, 0, 2}, {2, 2, 2}, Color::Blue()); };
        if (nearFirst) {
            makeNear();
            makeFar();
        } else {
            makeFar();
            makeNear();
        }
        Render();
        EXPECT_EQ(Pixel(32, 32), kRed) << "near first " << nearFirst;
        EXPECT_EQ(Pixel(44, 32), kBlue) << "only the far box reaches here; near first " << nearFirst;
        EXPECT_EQ(Pixel(2, 60), kBlack) << "background; near first " << nearFirst;
    }
}

TEST_F(WorldRendererTest, LitFacesAreShadedByTheLightAndUnlitOnesKeepTheirColour) {
    auto* camera = MakeCamera({0, 0, -5});
    // The "Standard" shader is lit; the shape on the next line keeps the helper's default, which
    // is not.
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, Color::White(), "Standard");
    MakeShape(PrimitiveType::Cube, {0, 3, 0}, {2, 2, 2}, Color::White());
    Render();
    const glm::u8vec4 front = Pixel(32, 32);  // faces -z, towards the light
    EXPECT_EQ(Pixel(32, 60), kWhite) << "unlit";
    camera->transform().SetPosition({0, 0, 5});
    // Turned half round to look back along -z, so that the same cube now shows its other face.
    camera->transform().SetEulerAngles({0, 180, 0});
    Render();
    const glm::u8vec4 back = Pixel(32, 32);  // faces +z, away from the light
    // 40% of 255 is 102.
    EXPECT_EQ(back, glm::u8vec4(102, 102, 102, 255)) << "a face away from the light gets the ambient 40%";
    EXPECT_GT(front.r, back.r);
    // Below full white, so the default light meets the front face at an angle and not straight on.
    EXPECT_LT(front.r, 255);
    EXPECT_EQ(front.r, front.b) << "a white light";
}

TEST_F(WorldRendererTest, TheFirstEnabledLightOfTheSceneShadesLitFaces) {
    auto* camera = MakeCamera({0, 0, 5});
    camera->transform().SetEulerAngles({0, 180, 0});
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, Color::White(), "Standard");
    const glm::u8vec4 ambient(102, 102, 102, 255);
    // Drawn before the scene has a light, so the default one is in use.
    Render();
    EXPECT_EQ(Pixel(32, 32), ambient) << "the default light shines away from this face";
    auto* sun = platform::SceneObject::Create("Sun");
    sun->transform().SetEulerAngles({0, 180, 0});  // shining along -z, straight at the face
    auto* light = sun->AddComponent<platform::Light>();
    // Made after the sun, and therefore not used while that one is enabled.
    auto* other = platform::SceneObject::Create("Other")->AddComponent<platform::Light>();  // along +z
    Render();
    EXPECT_EQ(Pixel(32, 32), glm::u8vec4(255, 255, 255, 255)) << "the first light counts";
    // A disabled light is passed over, so the choice falls to the next one.
    light->SetEnabled(false);
    Render();
    EXPECT_EQ(Pixel(32, 32), ambient) << "the other light shines away from the face";
    other->SetEnabled(false);
    Render();
    EXPECT_EQ(Pixel(32, 32), ambient) << "without lights the default one";
    // With both lights disabled the default direction is returned, and it has to be of unit length
    // for the shading to be right.
    EXPECT_NEAR(glm::length(platform::Light::TowardsLight()), 1.0f, 1e-5f);
}

// Opaque and translucent coloured triangles share one run of the painter's order; each is drawn in its turn,
// the translucent ones blended over what lies behind them.
TEST_F(WorldRendererTest, TranslucentTrianglesAmongOpaqueOnesBlendInThePaintersOrder) {
    MakeCamera({0, 0, -5}, 4.0f);  // 8 pixels a unit, x = 0 at pixel 32
    // Covers x from -3 to 3, which is pixels 8 to 56. The translucent quad covers 32 to 64 and the
    // green one 24 to 40, so each pixel tested below has its own stack of quads.
    MakeShape(PrimitiveType::Quad, {0, 0, 2}, {6, 6, 1}, Color::Red());
    // At alpha 0.5, half of its blue is added to half of what lies behind: over red that gives
    // about (128, 0, 128), over black (0, 0, 128).
    MakeShape(PrimitiveType::Quad, {2, 0, 1}, {4, 4, 1}, Color{0, 0, 1, 0.5f});
    MakeShape(PrimitiveType::Quad, {0, 0, 0}, {2, 2, 1}, Color::Green());
    Render();
    auto expectNear = [&](int x, glm::u8vec4 expected, const char* what) {
        const glm::u8vec4 seen = Pixel(x, 32);
        // Alpha is left out, and a difference of 2 allows for rounding in the blend.
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(seen[channel], expected[channel], 2) << what << ", channel " << channel;
    };
    EXPECT_EQ(Pixel(12, 32), kRed) << "the far quad alone";
    expectNear(48, {128, 0, 128, 255}, "the translucent quad over the far one");
    expectNear(60, {0, 0, 128, 255}, "the translucent quad over the background");
    EXPECT_EQ(Pixel(28, 32), kGreen) << "the near quad over the far one";
    EXPECT_EQ(Pixel(36, 32), kGreen) << "the near quad over the translucent one";
}

TEST_F(WorldRendererTest, OnlyTheFrontOfATriangleIsDrawn) {
    MakeCamera({0, 0, -5});
    auto* quad = MakeShape(PrimitiveType::Quad, {0, 0, 0}, {4, 4, 1}, Color::Green());
    Render();
    EXPECT_EQ(Pixel(32, 32), kGreen) << "a quad faces -z, towards the camera";
    quad->transform().SetEulerAngles({0, 180, 0});
    Render();
    EXPECT_EQ(Pixel(32, 32), kBlack);
    quad->transform().SetEulerAngles({0, 0, 0});
    // A negative scale reverses the order in which the corners run on screen. Judged by that order
    // alone, the quad would count as turned away and vanish.
    quad->transform().SetLocalScale({-4, 4, 1});  // mirrored: its corners run the other way, its front stays
    Render();
    EXPECT_EQ(Pixel(32, 32), kGreen);
}

TEST_F(WorldRendererTest, GeometryReachingBehindTheCameraIsCutAtTheNearPlane) {
    MakeCamera({0, 0, 0});
    // Half of the ground lies behind the camera. Corners there cannot be projected, so its
    // triangles have to be cut and not merely dropped, or the bottom of the image would have gaps.
    MakeShape(PrimitiveType::Plane, {0, -1, 0}, {10, 1, 10}, Color::Green());  // 100 by 100 under the camera
    MakeShape(PrimitiveType::Sphere, {0, 0, 6}, {1, 1, 1}, Color::Red());
    Render();
    for (const int x : {1, 32, 62}) {
        EXPECT_EQ(Pixel(x, 2), kGreen) << "the ground fills the bottom at x " << x;
        EXPECT_EQ(Pixel(x, 61), kBlack) << "nothing above the horizon at x " << x;
    }
    EXPECT_EQ(Pixel(32, 32), kRed) << "the sphere stands in front of the ground";
    // Half of those 9 pixels reach up to about 37, so pixel 40 is just clear of the sphere.
    EXPECT_EQ(Pixel(32, 40), kBlack) << "a unit sphere 6 units away is about 9 pixels across";
}

TEST_F(WorldRendererTest, ATexturedQuadShowsItsTextureTheRightWayUp) {
    // Half a unit above and below the centre: the unit quad fills the image exactly, at 64 pixels
    // a unit.
    MakeCamera({0, 0, -1}, 0.5f);
    // The texels are listed from the top row down, left to right, so red and green are the upper
    // pair.
    auto texture =
        std::make_shared<PixelTexture>(2, 2, std::vector<glm::u8vec4>{kRed, kGreen, kBlue, kWhite});
    auto* quad = MakeShape(PrimitiveType::Quad, {0, 0, 0}, {1, 1, 1}, Color::White(), "Unlit/Texture");
    quad->sharedMaterial()->SetMainTexture(texture);
    Render();
    EXPECT_EQ(Pixel(10, 54), kRed) << "top left";
    EXPECT_EQ(Pixel(54, 54), kGreen) << "top right";
    EXPECT_EQ(Pixel(10, 10), kBlue) << "bottom left";
    EXPECT_EQ(Pixel(54, 10), kWhite) << "bottom right";

    // Half of white over black is about 128.
    quad->sharedMaterial()->SetColor({1, 1, 1, 0.5f});  // half see-through over the black background
    Render();
    EXPECT_NEAR(Pixel(54, 10).r, 128, 2);

    texture->Release();  // a texture without pixels draws nothing
    Render();
    EXPECT_EQ(Pixel(54, 10), kBlack);
}

TEST_F(WorldRendererTest, EachTexelCoversItsShareOfTheQuad) {
    MakeCamera({0, 0, -1}, 0.5f);
    std::vector<glm::u8vec4> stripes;
    // Red rises and green falls by 32 a step, from (0, 255) to (224, 31), so each texel has its
    // own colour.
    for (int i = 0; i < 8; ++i) stripes.emplace_back(i * 32, 255 - i * 32, 0, 255);
    auto* quad = MakeShape(PrimitiveType::Quad, {0, 0, 0}, {1, 1, 1}, Color::White(), "Unlit/Texture");
    quad->sharedMaterial()->SetMainTexture(std::make_shared<PixelTexture>(8, 1, stripes));
    Render();
    for (int i = 0; i < 8; ++i) {
        // Eight texels over 64 pixels give 8 pixels each. The probes sit one pixel inside either
        // edge, where a smoothing filter would already mix in the neighbour.
        EXPECT_EQ(Pixel(8 * i + 1, 32), stripes[static_cast<std::size_t>(i)]) << "left edge of texel " << i;
        EXPECT_EQ(Pixel(8 * i + 6, 32), stripes[static_cast<std::size_t>(i)]) << "right edge of texel " << i;
    }
}

TEST_F(WorldRendererTest, AChangedTextureIsUploadedAgain) {
    MakeCamera({0, 0, -1}, 0.5f);
    auto texture = std::make_shared<PixelTexture>(1, 1, std::vector<glm::u8vec4>{kRed});
    auto* quad = MakeShape(PrimitiveType::Quad, {0, 0, 0}, {1, 1, 1}, Color::White(), "Unlit/Texture");
    quad->sharedMaterial()->SetMainTexture(texture);
    Render();
    EXPECT_EQ(Pixel(32, 32), kRed);
    // The object stays the same and only its pixels change, so the renderer has to notice that its
    // uploaded copy is stale.
    texture->Fill(kBlue);
    Render();
    EXPECT_EQ(Pixel(32, 32), kBlue);
    // Still one entry: the new upload took the place of the old one.
    EXPECT_EQ(platform::TextureCache::For(renderer()).size(), 1u);
    quad->sharedMaterial()->SetMainTexture(nullptr);
    // The material let go of the texture above and this was the other owner, so it is destroyed
    // here; the cache drops its entry at the next drawing.
    texture.reset();
    Render();
    EXPECT_EQ(platform::TextureCache::For(renderer()).size(), 0u) << "a texture that is gone is let go";
}

class SpriteTest : public WorldRendererTest {
protected:
    // A 4 x 2 texture: the left half red, the right half green; a sprite of its whole, one unit square.
    platform::SpriteRenderer* MakeSprite(const glm::vec3& position, const Color& tint, int order = 0) {
        // The scene owns the sprite; the returned pointer is valid until its object is destroyed.
        auto* sprite = SceneObject::Create("Sprite")->AddComponent<platform::SpriteRenderer>();
        sprite->transform().SetPosition(position);
        // 4 by 2 texels at 2 a unit make a sprite 2 units wide and 1 high, centred on the object
        // by the pivot at 0.5.
        sprite->SetSprite(
            std::make_shared<TestSprite>(texture_, platform::Rect{0, 0, 4, 2}, glm::vec2(0.5f), 2.0f));
        sprite->SetColor(tint);
        sprite->SetSortingOrder(order);
        return sprite;
    }

    // Both rows are alike, so these tests do not depend on which way up the texture is.
    std::shared_ptr<PixelTexture> texture_ = std::make_shared<PixelTexture>(
        4, 2, std::vector<glm::u8vec4>{kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen});
};

TEST_F(SpriteTest, ASpriteShowsItsRectangleSizedByPixelsPerUnitAroundItsPivot) {
    MakeCamera({0, 0, -5}, 2.0f);  // 16 pixels a unit
    // Covers pixels 16 to 48 across and 24 to 40 up, so 14 and 42 lie just outside.
    auto* sprite = MakeSprite({0, 0, 0}, Color::White());
    Render();
    EXPECT_EQ(Pixel(20, 32), kRed);
    EXPECT_EQ(Pixel(44, 32), kGreen);
    EXPECT_EQ(Pixel(32, 42), kBlack) << "2 pixels a unit: one unit high";
    EXPECT_EQ(Pixel(14, 32), kBlack) << "two units wide";
    sprite->SetFlipX(true);
    Render();
    EXPECT_EQ(Pixel(20, 32), kGreen);
    // Takes only the right, green half of the texture. With the pivot in a corner the sprite
    // starts at the object and covers pixels 32 to 48, both across and up.
    sprite->SetSprite(
        std::make_shared<TestSprite>(texture_, platform::Rect{2, 0, 2, 2}, glm::vec2(0, 0), 2.0f));
    sprite->SetFlipX(false);
    Render();
    EXPECT_EQ(Pixel(36, 36), kGreen) << "a rectangle of the texture, pivot at its bottom left";
    EXPECT_EQ(Pixel(28, 36), kBlack);
}

TEST_F(SpriteTest, SortingLayersThenOrdersThenDistanceDecideWhichSpriteIsOnTop) {
    // Added after "Default", so its sprites lie above that layer's whatever their order.
    platform::SortingLayer::Add("Top");
    MakeCamera({0, 0, -5}, 2.0f);
    struct Case {
        const char* name;
        int farOrder, nearOrder;
        const char* farLayer;
        glm::u8vec4 seen;
    };
    // The last member names the tint of the sprite expected on top, not the colour that is read.
    for (const Case c : {Case{"same order: the nearer", 0, 0, "Default", kBlue},
                         Case{"higher order above, though farther", 3, 1, "Default", kWhite},
                         Case{"a later layer above any order", 0, 9, "Top", kWhite}}) {
        auto* far = MakeSprite({0, 0, 2}, Color::White(), c.farOrder);
        far->SetSortingLayerName(c.farLayer);
        auto* near = MakeSprite({0, 0, 0}, Color::Blue(), c.nearOrder);
        Render();
        const glm::u8vec4 seen = Pixel(20, 32);
        // Pixel 20 lies in the red half. White leaves the red as it is; blue multiplies it channel
        // by channel and gives black.
        EXPECT_EQ(seen, c.seen == kWhite ? kRed : glm::u8vec4(0, 0, 0, 255)) << c.name;
        // Removed at once and not at the end of a frame, so that the next case starts with an
        // empty view.
        platform::DestroyImmediate(&far->gameObject());
        platform::DestroyImmediate(&near->gameObject());
    }
}

TEST_F(WorldRendererTest, ALineCoversABandOfItsWidthFacingTheCamera) {
    MakeCamera({0, 0, -5}, 2.0f);  // 16 pixels a unit
    auto* line = SceneObject::Create("Line")->AddComponent<platform::LineRenderer>();
    // Runs from -3 to 3 while the camera sees only -2 to 2, so neither end of the line is in the
    // image.
    line->SetPositions({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor(Color::Red());
    line->SetEndColor(Color::Blue());
    Render();
    int covered = 0;
    // Counts the covered pixels of the middle column, which measures the width of the band: 0.5
    // units times 16 is 8.
    for (int y = 0; y < kSize; ++y) covered += Pixel(32, y) != kBlack ? 1 : 0;
    EXPECT_NEAR(covered, 8, 1) << "half a unit is eight pixels";
    // Pixel 2 lies about a fifth of the way along the line, where some four fifths of the red
    // remain, about 206.
    EXPECT_GT(Pixel(2, 32).r, 200) << "red at the start";
    EXPECT_GT(Pixel(61, 32).b, 200) << "blue at the end";
    EXPECT_EQ(Pixel(32, 50), kBlack);

    // From here the points are relative to the object, so moving it up one unit shifts the line by
    // 16 pixels, to row 48.
    line->SetUseWorldSpace(false);
    line->transform().SetPosition({0, 1, 0});  // the points now move with the object
    Render();
    EXPECT_EQ(Pixel(32, 32), kBlack);
    EXPECT_NE(Pixel(32, 48), kBlack);
}

TEST_F(WorldRendererTest, ATrailFollowsTheObjectAndFadesWithAge) {
    MakeCamera({0, 0, -5}, 2.0f);
    auto* trail = SceneObject::Create("Arrow")->AddComponent<platform::TrailRenderer>();
    trail->SetTime(1.0f);
    trail->SetStartWidth(0.5f);
    trail->SetEndWidth(0.5f);
    trail->SetStartColor(Color::White());
    trail->SetEndColor({1, 1, 1, 0});
    trail->transform().SetPosition({-3, 0, 0});
    for (int i = 0; i < 6; ++i) {
        // The frame runs before the move, so the points land at -3, -2 and so on up to 2, one for
        // each frame.
        RunFrames(1, 0.1);
        trail->transform().Translate({1, 0, 0}, true);
    }
    EXPECT_EQ(trail->positionCount(), 6);
    Render();
    EXPECT_GT(Pixel(44, 32).r, 150) << "young and bright near the object";
    EXPECT_LT(Pixel(10, 32).r, Pixel(44, 32).r) << "older points fade";
    EXPECT_EQ(Pixel(32, 50), kBlack);
    // 1.1 seconds pass, longer than the trail's lifetime of one second, so the six old points are
    // gone.
    RunFrames(11, 0.1);
    EXPECT_EQ(trail->positionCount(), 1) << "only the point where the object stopped, still young";
    // No new points are added now, but the existing one still has to age and disappear.
    trail->SetEmitting(false);
    RunFrames(11, 0.1);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(WorldRendererTest, CamerasDrawByDepthIntoTheirRectanglesThroughTheirCullingMasks) {
    auto* left = MakeCamera({0, 0, -5});
    left->SetRect({0, 0, 0.5f, 1});
    left->SetBackgroundColor(Color::Green());
    auto* overlay = MakeCamera({0, 0, -5});
    overlay->SetDepth(1);
    // Clears depth but not colour, so the pictures beneath stay while the overlay draws over them.
    overlay->SetClearFlags(platform::CameraClearFlags::Depth);
    // One bit for each layer: 1 << 8 selects layer 8 alone.
    overlay->SetCullingMask(1 << 8);
    auto* back = MakeCamera({0, 0, -5});
    // Made last but drawn first, as the depth decides and not the order of creation.
    back->SetDepth(-1);
    back->SetBackgroundColor(Color::Blue());
    auto* onLayer8 = MakeShape(PrimitiveType::Cube, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, Color::Red());
    onLayer8->gameObject().SetLayer(8);
    Render();
    EXPECT_EQ(Pixel(5, 5), kGreen) << "the left camera cleared its half after the back one";
    EXPECT_EQ(Pixel(60, 5), kBlue) << "the back camera's clear shows on the right";
    EXPECT_EQ(Pixel(32, 32), kRed) << "the overlay draws layer 8 on top without clearing";
    // Mask 1 selects layer 0 alone, so the cube on layer 8 is left out by all three cameras.
    overlay->SetCullingMask(1);
    left->SetCullingMask(1);
    back->SetCullingMask(1);
    Render();
    EXPECT_NE(Pixel(32, 32), kRed) << "no camera draws layer 8";
}

// Counts OnBecameInvisible.
class Watcher : public platform::Behaviour {
public:
    void OnBecameInvisible() override { ++invisible; }
    int invisible = 0;
};

TEST_F(WorldRendererTest, ObjectsHearWhenTheirRendererLeavesEveryCamerasView) {
    MakeCamera({0, 0, -10});
    auto* arrow = MakeShape(PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, Color::Red());
    auto* watcher = arrow->gameObject().AddComponent<Watcher>();
    auto* hidden = MakeShape(PrimitiveType::Cube, {100, 0, 0}, {1, 1, 1}, Color::Red());
    auto* neverSeen = hidden->gameObject().AddComponent<Watcher>();
    RunFrames(1);  // headless: no drawing, the visibility pass still runs
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    arrow->transform().SetPosition({0, 50, 0});
    // Two frames but a single call expected: the callback belongs to the change, not to each frame
    // out of view.
    RunFrames(2);
    EXPECT_EQ(watcher->invisible, 1);
    EXPECT_FALSE(arrow->isVisible());
    arrow->transform().SetPosition({0, 0, 0});
    // The object has to be seen again first, or leaving the view would not count a second time.
    RunFrames(1);
    arrow->transform().SetPosition({0, 0, -20});  // behind the camera
    RunFrames(1);
    EXPECT_EQ(watcher->invisible, 2);
    arrow->transform().SetPosition({0, 0, 0});
    RunFrames(1);
    // The cube stays where it is; only the layer and the masks change, which must count as leaving
    // the view too.
    arrow->gameObject().SetLayer(3);
    for (auto* c : platform::Camera::allCameras()) c->SetCullingMask(1);
    RunFrames(1);
    EXPECT_EQ(watcher->invisible, 3) << "a camera that does not draw its layer does not see it";
    EXPECT_EQ(neverSeen->invisible, 0) << "what was never seen never becomes invisible";
}

TEST_F(WorldRendererTest, ParticleSystemsDrawOverTheMeshesOfTheCamerasThatSeeTheirLayer) {
    platform::Camera* camera = MakeCamera({0, 0, -5}, 3.0f);
    MakeShape(PrimitiveType::Cube, {0, 0, 2}, {6, 6, 1}, Color::Blue());
    auto* object = platform::SceneObject::Create("Sparks");
    // Kept inactive while it is set up, so that the system does not start with its default
    // settings.
    object->SetActive(false);
    object->SetLayer(4);
    auto* system = object->AddComponent<platform::ParticleSystem>();
    object->AddComponent<platform::ParticleSystemRenderer>();
    system->useAutoRandomSeed = false;
    // Without a shape and with no speed, the particle stays at the object's position, the middle
    // of the image.
    system->shape.enabled = false;
    system->main.startSpeed = 0.0f;
    system->main.startSize = 1.0f;
    system->main.startColor = Color::Green();
    // No steady flow, and the burst at time 0 emits one particle, so there is exactly one to look
    // for.
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {platform::Burst{0.0f, 1}};
    object->SetActive(true);
    RunFrames(2);

    Render();
    EXPECT_EQ(Pixel(32, 32), kGreen) << "the particle, in front of the box";
    EXPECT_EQ(Pixel(4, 4), kBlue) << "the box around it";

    // All layers except 4, so the box is still drawn and its blue shows where the particle was.
    camera->SetCullingMask(~(1 << 4));
    Render();
    EXPECT_EQ(Pixel(32, 32), kBlue) << "a camera that does not draw the layer shows no particle";
}

}  // namespace
