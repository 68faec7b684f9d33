/*
 * Owns an SDL surface and the software renderer that draws into it, so a frame can be rendered,
 * read back and saved without a window. Direct frames also enter a shared list, through which
 * PixelsOf finds the raw pixels behind a renderer. Clear and Render both flush SDL, so that its
 * queued drawing and direct pixel access keep their order.
 */
#include "platform/ui/SoftwareFrame.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/FrameRenderer.h"
#include "platform/ui/UIRenderer.h"

namespace platform {
namespace {

// Holds non-owning pointers; the destructor takes each frame out before its surface goes. Nothing
// locks the list.
std::vector<const SoftwareFrame*>& Frames() {
    static std::vector<const SoftwareFrame*> frames;
    return frames;
}

}  // namespace

std::optional<PixelTarget> SoftwareFrame::PixelsOf(SDL_Renderer* renderer) {
    for (const SoftwareFrame* frame : Frames())
        if (frame->renderer_ == renderer)
            return PixelTarget{static_cast<std::uint8_t*>(frame->surface_->pixels), frame->surface_->pitch,
                               frame->width_, frame->height_};
    return std::nullopt;
}

SoftwareFrame::SoftwareFrame(int width, int height, Drawing drawing) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        error_ = "the size must be positive";
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    // Reached only once both surface and renderer exist, so PixelsOf can dereference the surface
    // of any listed frame.
    if (drawing == Drawing::Direct) Frames().push_back(this);
}

SoftwareFrame::~SoftwareFrame() {
    std::erase(Frames(), this);
    if (renderer_) {
        // Runs while the renderer still exists; the surface is freed last because the renderer
        // draws into it.
        UIRenderer::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareFrame::Clear(Color32 background) {
    if (!renderer_) return;
    // Plain stores keep the frame in the cache for the drawing that follows (SDL's fill streams past it).
    SDL_RenderFlush(renderer_);
    // Packs the colour in the surface's own format, so whole pixels can be stored as words.
    const Uint32 pixel =
        SDL_MapRGBA(surface_->format, background.r, background.g, background.b, background.a);
    for (int y = 0; y < height_; ++y) {
        // Pitch is in bytes and may exceed width * 4, so rows are stepped as bytes.
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        std::fill(row, row + width_, pixel);
    }
}

void SoftwareFrame::Render() {
    if (!renderer_) return;
    FrameRenderer::RenderAll(renderer_, width_, height_);
    SDL_RenderFlush(renderer_);
}

glm::u8vec4 SoftwareFrame::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    // RGBA32 means the bytes lie in the order r, g, b, a on any platform.
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool SoftwareFrame::WritePng(const std::string& path) const {
    if (!surface_) return false;
    return stbi_write_png(path.c_str(), width_, height_, 4, surface_->pixels, surface_->pitch) != 0;
}

}  // namespace platform
