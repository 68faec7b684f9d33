#pragma once

#include <span>

#include "platform/render/DrawList.h"

struct SDL_Renderer;

namespace platform {

class TextureCache;

// Draws triangles (three vertices each) with the state's texture and shader effect: grey draws the grey of
// the colour (and texture); bright multiplies the colour by its amount, adding the part above 1 in extra
// additive passes; flash adds white by its amount over the drawn shape.
void DrawShaded(SDL_Renderer* renderer, TextureCache& textures, const DrawState& state,
                std::span<const ScreenVertex> vertices);

}  // namespace platform
