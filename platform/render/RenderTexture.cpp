/*
 * Draws a camera's view into memory on demand and keeps the one texture that is active for the
 * whole process. Each ReadBack builds a surface with a software renderer, lets WorldRenderer draw
 * the camera into it, copies the pixels out and takes both down again, so no image is kept between
 * reads.
 */
#include "platform/render/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WorldRenderer.h"

namespace platform {
namespace {

// Holds a share of the active texture, which therefore lives at least until another one, or null,
// is set.
std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depth) {}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    return Active();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    Active() = std::move(texture);
}

std::vector<std::uint8_t> RenderTexture::ReadBack() const {
    // The vector starts zeroed, which is already the transparent black returned when there is no
    // camera.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     4);
    const Camera* camera = camera_.get();
    if (!camera) return pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("A render texture could not be drawn: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return {};
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    WorldRenderer::RenderCamera(renderer, *camera, height_);
    // SDL queues draw commands; they must have run before the surface's memory is read directly
    // below.
    SDL_RenderFlush(renderer);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Copied row by row because the surface's pitch may be larger than the width * 4 bytes of a
    // packed row.
    for (int y = 0; y < height_; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    row);
    // The cache is keyed by the renderer: a later renderer at the same address must not find these textures.
    TextureCache::Release(renderer);
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace platform
