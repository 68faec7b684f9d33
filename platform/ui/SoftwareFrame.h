#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Color32.h"
#include "platform/ui/SoftwareRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// A frame drawn in memory with SDL's software renderer: no display or GPU needed.
class SoftwareFrame {
public:
    // Direct: the UI draws straight into the pixels (fast). ThroughSdl: it draws through SDL's software
    // renderer, as it does into a window.
    enum class Drawing { Direct, ThroughSdl };

    SoftwareFrame(int width, int height, Drawing drawing = Drawing::Direct);
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    // False (with SDL's reason) when the surface or the renderer could not be made.
    bool valid() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(Color32 background);
    // Draws every frame render pass (world, UI, GUI) into the frame.
    void Render();
    // A pixel, from the top-left corner.
    glm::u8vec4 Pixel(int x, int y) const;
    // False when the file cannot be written.
    bool WritePng(const std::string& path) const;

    // The pixels behind a software frame's renderer; none for any other renderer.
    static std::optional<PixelTarget> PixelsOf(SDL_Renderer* renderer);

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace platform
