#include "platform/ui/Screenshot.h"

#include <SDL.h>

#include <charconv>
#include <memory>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/FrameRenderer.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIScreen.h"

namespace platform {
namespace {

// The engine camera's default background.
constexpr SDL_Color kBackground{49, 77, 121, 255};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const {
        UIRenderer::ForgetRenderer(r);
        SDL_DestroyRenderer(r);
    }
};

}  // namespace

bool Screenshot::Capture(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screenshot '" + path + "': the size must be positive.");
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        Log::Error("Screenshot '" + path + "': no software renderer: " + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawColor(renderer.get(), kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer.get());
    const glm::ivec2 screen = UIScreen::size();
    UIScreen::SetSize({width, height});
    FrameRenderer::RenderAll(renderer.get(), width, height);
    UIScreen::SetSize(screen);
    SDL_RenderFlush(renderer.get());
    SDL_LockSurface(surface.get());
    const int written = stbi_write_png(path.c_str(), width, height, 4, surface->pixels, surface->pitch);
    SDL_UnlockSurface(surface.get());
    if (!written) {
        Log::Error("Screenshot '" + path + "' could not be written.");
        return false;
    }
    Log::Info("Screenshot written to '" + path + "' (" + std::to_string(width) + "x" +
              std::to_string(height) + ").");
    return true;
}

int Screenshot::CaptureAtFrame(World& world, const std::string& path, int frame, int width, int height) {
    auto done = std::make_shared<bool>(false);
    return world.AddPhaseHook(FramePhase::Render, [=] {
        if (*done || Time::frameCount() < frame) return;
        *done = true;
        Capture(path, width, height);
    });
}

bool Screenshot::ParseRequest(const std::string& request, std::string& path, int& frame) {
    const auto at = request.rfind('@');
    if (at == std::string::npos) {
        path = request;
        frame = 1;
        return !path.empty();
    }
    const std::string number = request.substr(at + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || value <= 0) return false;
    path = request.substr(0, at);
    frame = value;
    return !path.empty();
}

}  // namespace platform
