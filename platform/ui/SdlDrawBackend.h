#pragma once

#include <vector>

#include "platform/ui/UIDrawBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Draws through an SDL renderer (a window's, usually): textures uploaded once per version and kept per
// renderer, quads as blits and fills, the rest as triangles.
class SdlDrawBackend : public UIDrawBackend {
public:
    explicit SdlDrawBackend(SDL_Renderer* renderer);
    ~SdlDrawBackend() override;
    void Draw(const UIDrawCall& call) override;

    // Drops the textures of a renderer that is about to be destroyed.
    static void Forget(SDL_Renderer* renderer);

private:
    SDL_Texture* Texture(const TextureRef& source, TexelMode texels);
    void Geometry(SDL_Texture* texture, const UIDrawCall& call);

    SDL_Renderer* renderer_;
    std::vector<int> pending_;
};

}  // namespace platform
