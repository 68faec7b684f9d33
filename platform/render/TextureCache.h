#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/TextureSource.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The SDL textures of one SDL renderer, each uploaded once from its source and again when the source's
// version changes. Besides the image itself it keeps a grey copy and a white silhouette (the image's alpha)
// for the shader effects. Release the cache of a renderer before destroying the renderer.
//
// SDL's software renderer samples texture coordinate u at texel u * (width - 1), so that the last column
// shows only at u = 1. For it each texture gets a copy of its last column and row, which makes u pick texel
// u * width as every other renderer does.
class TextureCache {
public:
    enum class Variant { Normal, Gray, Silhouette };

    static TextureCache& For(SDL_Renderer* renderer);
    static void Release(SDL_Renderer* renderer);

    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the source has no pixels or SDL refuses the texture.
    SDL_Texture* Get(const std::shared_ptr<const TextureSource>& source, Variant variant);
    // Lets go of the textures whose sources are gone.
    void Prune();
    std::size_t size() const { return entries_.size(); }

private:
    explicit TextureCache(SDL_Renderer* renderer);
    struct Entry {
        std::weak_ptr<const TextureSource> source;
        int version = 0;
        SDL_Texture* textures[3] = {nullptr, nullptr, nullptr};
    };
    static void Free(Entry& entry);
    SDL_Texture* Upload(const TextureSource& source, Variant variant);

    SDL_Renderer* renderer_;
    bool padEdges_ = false;
    std::unordered_map<const TextureSource*, Entry> entries_;
};

}  // namespace platform
