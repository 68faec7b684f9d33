#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteSource.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TextureSource.h"
#include "platform/render/WorldRenderer.h"
#include "tests/support/HeadlessWorld.h"

namespace rendertest {

// Pixels held in memory.
class PixelTexture : public platform::TextureSource {
public:
    // Colours row by row from the top.
    PixelTexture(int width, int height, const std::vector<glm::u8vec4>& colours)
        : width_(width), height_(height) {
        for (const auto& c : colours) pixels_.insert(pixels_.end(), {c.r, c.g, c.b, c.a});
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    const std::vector<std::uint8_t>& pixels() const override { return pixels_; }
    int version() const override { return version_; }

    void Fill(const glm::u8vec4& c) {
        for (std::size_t i = 0; i < pixels_.size(); i += 4) {
            pixels_[i] = c.r;
            pixels_[i + 1] = c.g;
            pixels_[i + 2] = c.b;
            pixels_[i + 3] = c.a;
        }
        ++version_;
    }
    void Release() { pixels_.clear(); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    int version_ = 0;
};

class TestSprite : public platform::SpriteSource {
public:
    TestSprite(std::shared_ptr<const platform::TextureSource> texture, platform::Rect rect, glm::vec2 pivot,
               float pixelsPerUnit)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
    std::shared_ptr<const platform::TextureSource> textureSource() const override { return texture_; }
    const platform::Rect& textureRect() const override { return rect_; }
    const glm::vec2& pivot() const override { return pivot_; }
    float pixelsPerUnit() const override { return pixelsPerUnit_; }

private:
    std::shared_ptr<const platform::TextureSource> texture_;
    platform::Rect rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
};

// A world drawn by SDL's software renderer into a 64 x 64 surface whose pixels the test reads.
class RenderTest : public testing_support::HeadlessWorld {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        HeadlessWorld::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }

    void TearDown() override {
        platform::TextureCache::Release(renderer_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        platform::Camera::SetScreenSize(720, 1280);
        HeadlessWorld::TearDown();
    }

    void Render() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        platform::RenderWorld(renderer_, kSize, kSize);
        SDL_RenderPresent(renderer_);
    }

    // The pixel x from the left and y from the bottom.
    glm::u8vec4 Pixel(int x, int y) const {
        const auto* row =
            static_cast<const std::uint8_t*>(surface_->pixels) + (kSize - 1 - y) * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // A camera at the position looking along +z; orthographic with the given half height, else 60 degrees.
    platform::Camera* MakeCamera(const glm::vec3& position, float orthographicSize = 0.0f) {
        auto* camera = platform::SceneObject::Create("Camera")->AddComponent<platform::Camera>();
        camera->transform().SetPosition(position);
        camera->SetOrthographic(orthographicSize > 0.0f);
        if (orthographicSize > 0.0f) camera->SetOrthographicSize(orthographicSize);
        camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(platform::Color::Black());
        return camera;
    }

    // A primitive in an unlit colour (lit when asked).
    platform::MeshRenderer* MakeShape(platform::PrimitiveType type, const glm::vec3& position,
                                      const glm::vec3& scale, const platform::Color& colour,
                                      const std::string& shader = "Unlit/Color") {
        auto* object = platform::SceneObject::Create("Shape");
        object->transform().SetPosition(position);
        object->transform().SetLocalScale(scale);
        object->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::Primitive(type));
        auto* renderer = object->AddComponent<platform::MeshRenderer>();
        auto material = std::make_shared<platform::Material>(shader);
        material->SetColor(colour);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace rendertest
