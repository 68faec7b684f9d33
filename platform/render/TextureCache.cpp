/*
 * Keeps the SDL textures made from TextureSource images, with one cache per SDL_Renderer in a
 * process-wide map. Get finds or resets the entry of a source and calls Upload for a variant that
 * has no texture yet. Upload pads the pixels if the renderer needs it, recolours them through
 * Convert and hands them to SDL. Entries hold their sources weakly, so Prune can drop those whose
 * source has died.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <vector>

namespace platform {
namespace {

std::map<SDL_Renderer*, std::unique_ptr<TextureCache>>& Caches() {
    static std::map<SDL_Renderer*, std::unique_ptr<TextureCache>> caches;
    return caches;
}

// Works in place on RGBA bytes and leaves alpha alone. Gray weighs the channels and rounds: pure
// red (255, 0, 0) gives 76.245, stored as 76.
void Convert(std::vector<std::uint8_t>& pixels, TextureCache::Variant variant) {
    if (variant == TextureCache::Variant::Normal) return;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (variant == TextureCache::Variant::Silhouette) {
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            continue;
        }
        const float luminance = 0.299f * pixels[i] + 0.587f * pixels[i + 1] + 0.114f * pixels[i + 2];
        pixels[i] = pixels[i + 1] = pixels[i + 2] =
            static_cast<std::uint8_t>(std::min(255.0f, luminance + 0.5f));
    }
}

// The image with its last column and row repeated once more.
std::vector<std::uint8_t> WithEdges(const TextureSource& source) {
    const int w = source.width();
    const int h = source.height();
    const auto& from = source.pixels();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1) * 4);
    for (int y = 0; y <= h; ++y) {
        // Clamping the source row and column is what repeats the edge: a 2 x 1 image becomes 3 x
        // 2, with columns 0, 1, 1 and row 0 twice.
        const int sy = std::min(y, h - 1);
        for (int x = 0; x <= w; ++x) {
            const int sx = std::min(x, w - 1);
            const auto to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w + 1) +
                             static_cast<std::size_t>(x)) *
                            4;
            const auto at =
                (static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx)) *
                4;
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(at), 4,
                        pixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return pixels;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // If SDL cannot describe the renderer, no padding is added.
    padEdges_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache& TextureCache::For(SDL_Renderer* renderer) {
    auto& cache = Caches()[renderer];
    if (!cache) cache.reset(new TextureCache(renderer));
    return *cache;
}

// Erasing the cache runs its destructor, which destroys the textures. SDL_DestroyRenderer frees a
// renderer's textures too, so this has to come first.
void TextureCache::Release(SDL_Renderer* renderer) {
    Caches().erase(renderer);
}

TextureCache::~TextureCache() {
    for (auto& [source, entry] : entries_) Free(entry);
}

void TextureCache::Free(Entry& entry) {
    for (SDL_Texture*& texture : entry.textures) {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}

void TextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        Free(it->second);
        it = entries_.erase(it);
    }
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const TextureSource>& source, Variant variant) {
    if (!source || !source->hasPixels()) return nullptr;
    // A new entry has an empty weak pointer, so it fails the test below and is filled in the same
    // way as a stale one.
    Entry& entry = entries_[source.get()];
    // A different source at a freed one's address, or new pixels: upload again.
    if (entry.source.lock() != source || entry.version != source->version()) {
        Free(entry);
        entry.source = source;
        entry.version = source->version();
    }
    // The variant's enum value is the index into textures, so the array needs a slot for each. A
    // failed upload leaves null here, and the next Get tries again.
    SDL_Texture*& texture = entry.textures[static_cast<int>(variant)];
    if (!texture) texture = Upload(*source, variant);
    return texture;
}

SDL_Texture* TextureCache::Upload(const TextureSource& source, Variant variant) {
    const int pad = padEdges_ ? 1 : 0;
    const int width = source.width() + pad;
    const int height = source.height() + pad;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<std::uint8_t> pixels = padEdges_ ? WithEdges(source) : source.pixels();
    Convert(pixels, variant);
    // The pitch is that of the padded width, matching the rows WithEdges builds.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    return texture;
}

}  // namespace platform
