#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Ref.h"

namespace platform {

class Camera;

// An image a camera draws into instead of the screen. The camera draws it when its pixels are read, so that
// the read shows what the camera sees now, also in headless runs that draw no frames.
class RenderTexture {
public:
    // The size in pixels (at least 1 each way) and the depth buffer's bits (0, 16 or 24: kept, not used).
    RenderTexture(int width, int height, int depth);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    // The camera whose target this is; none when no camera draws into it.
    Camera* camera() const { return camera_.get(); }

    // The texture reads go to (Texture2D::ReadPixels); none until one is set.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // RGBA, 8 bits a channel, rows from the top: what the camera draws now over transparent black, or
    // transparent black without a camera. Empty when no software renderer can be made.
    std::vector<std::uint8_t> ReadBack() const;

private:
    friend class Camera;
    int width_;
    int height_;
    int depth_;
    Ref<Camera> camera_;
};

}  // namespace platform
