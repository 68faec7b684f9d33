#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Behaviour.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// How a camera sees the world, as particle drawing needs it: a world point to the renderer's pixels (x to the
// right, y down) and its depth (larger is farther), none when the camera cannot see it; and the world
// directions of the view's right and up, along which particles face the camera.
struct ParticleProjection {
    std::function<std::optional<glm::vec3>(const glm::vec3& world)> worldToScreen;
    glm::vec3 viewRight{1.0f, 0.0f, 0.0f};
    glm::vec3 viewUp{0.0f, 1.0f, 0.0f};
};

// Draws the particles of the ParticleSystem on its object: each a square of its current size and colour
// facing the view (the texture, when one is set, modulated by the colour), far ones first. Sizes follow the
// scale of the system's transform and its parents. Cameras sort renderers by sorting layer and order.
class ParticleSystemRenderer : public Behaviour {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::shared_ptr<SDL_Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<SDL_Texture> texture) { texture_ = std::move(texture); }

    // Nothing when disabled, inactive, or without a particle system.
    void Draw(SDL_Renderer* renderer, const ParticleProjection& projection) const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::shared_ptr<SDL_Texture> texture_;
};

}  // namespace platform
